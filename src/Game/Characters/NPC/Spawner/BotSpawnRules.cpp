/*
 * Computes spawn choices from its arguments alone, keeping no state, so the results depend only on
 * what the caller passes in.
 */
#include "Game/Characters/NPC/Spawner/BotSpawnRules.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace GRVN::Game::Characters::NPC::Spawner {

// The result refers into `level`, which must outlive its use. An entry with an empty list still
// counts and means no police.
const std::vector<Services::Levels::Data::WalkableAreaInfo>& BotSpawnRules::PoliceListForLevel(
    const Services::Levels::Data::LevelInfo& level, int32_t policeLevel) {
    const auto byLevel = level.PoliceWalkableAreasByLevel.find(policeLevel);
    return byLevel != level.PoliceWalkableAreasByLevel.end() ? byLevel->second : level.PoliceWalkableAreas;
}

std::vector<int32_t> BotSpawnRules::CandidateWaypoints(const std::vector<glm::vec3>& waypoints,
                                                       const std::optional<glm::vec3>& player, float minDistance) {
    std::vector<int32_t> candidates;
    const auto count = static_cast<int32_t>(waypoints.size());
    if (!player) {
        for (int32_t i = 0; i < count; ++i) {
            candidates.push_back(i);
        }
        return candidates;
    }
    int32_t farthest = -1;
    // Below any real distance, so the first waypoint counts even when the player stands on it.
    float farthestDistance = -1.0f;
    for (int32_t i = 0; i < count; ++i) {
        const float distance = glm::distance(waypoints[static_cast<std::size_t>(i)], *player);
        if (distance >= minDistance) {
            candidates.push_back(i);
        }
        // The strict comparison keeps the first of equals: distances 4, 9, 9 with a minimum of 10
        // give index 1.
        if (distance > farthestDistance) {
            farthestDistance = distance;
            farthest = i;
        }
    }
    // An empty path leaves `farthest` at -1, and the result stays empty.
    if (candidates.empty() && farthest >= 0) {
        candidates.push_back(farthest);
    }
    return candidates;
}

// 0.0625 seconds is 62.5 milliseconds and gives 62.
int64_t BotSpawnRules::ToMilliseconds(float seconds) {
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(seconds) * 1000.0));
}

}  // namespace GRVN::Game::Characters::NPC::Spawner
