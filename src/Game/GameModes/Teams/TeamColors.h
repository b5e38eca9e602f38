#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace GRVN::Game::GameModes::Teams {

// The looks of the teams: the local player's team in green with its losses in red, every other
// team in red with its losses in white.
struct TeamColors {
    static constexpr glm::vec4 OWN_TEAM{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 OWN_TEAM_DAMAGE{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 ENEMY_TEAM{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 ENEMY_TEAM_DAMAGE{1.0f, 1.0f, 1.0f, 1.0f};

    static glm::vec4 TeamColor(int32_t teamId) { return teamId == 0 ? OWN_TEAM : ENEMY_TEAM; }
    static glm::vec4 DamageColor(int32_t teamId) { return teamId == 0 ? OWN_TEAM_DAMAGE : ENEMY_TEAM_DAMAGE; }
};

}  // namespace GRVN::Game::GameModes::Teams
