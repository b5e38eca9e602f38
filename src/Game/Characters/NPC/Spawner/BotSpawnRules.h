#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "Services/Levels/Data/LevelInfo.h"

namespace GRVN::Game::Characters::NPC::Spawner {

// The spawner's choices that need no scene: which quotas a police level takes and where along
// a path a character may (re)appear.
class BotSpawnRules {
public:
    // The level's quotas for `policeLevel` when it has per-level quotas with an entry for it,
    // else its plain police quotas.
    static const std::vector<Services::Levels::Data::WalkableAreaInfo>& PoliceListForLevel(
        const Services::Levels::Data::LevelInfo& level, int32_t policeLevel);

    // Indexes of the waypoints at least `minDistance` from the player, in path order; when none
    // is, the single farthest (the first of equally far ones). Without a player, every index.
    static std::vector<int32_t> CandidateWaypoints(const std::vector<glm::vec3>& waypoints,
                                                   const std::optional<glm::vec3>& player, float minDistance);

    // Seconds to whole milliseconds, to the nearest, halves to the even neighbour.
    static int64_t ToMilliseconds(float seconds);
};

}  // namespace GRVN::Game::Characters::NPC::Spawner
