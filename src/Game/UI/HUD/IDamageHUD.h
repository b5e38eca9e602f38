#pragma once

#include <glm/glm.hpp>

namespace GRVN::Game::UI::HUD {

// The damage indicator on the screen's edges. Main thread only.
class IDamageHUD {
public:
    virtual ~IDamageHUD() = default;

    // Flashes the edge of the side the shot came from (against `shotDirection`), relative to the
    // player's facing.
    virtual void ShowDamage(const glm::vec3& shotDirection, const glm::vec3& mainCharacterForwardDirection) = 0;
};

}  // namespace GRVN::Game::UI::HUD
