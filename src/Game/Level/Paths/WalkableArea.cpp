/*
 * Keeps the ordered waypoint list of one walking path and answers spawn points and
 * nearest-waypoint queries from it. UpgradeReferences must run first, since the queries read the
 * list it fills and treat an empty one as a path without waypoints. A spawn request picks an
 * index, then places the character between that waypoint and a neighbour found through
 * WalkingWaypoint::ChooseNext.
 */
#include "Game/Level/Paths/WalkableArea.h"

#include <fmt/format.h>

#include <cstddef>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::Level::Paths {

void WalkableArea::UpgradeReferences() {
    m_walkingWayPoints.clear();
    for (engine::Transform* child : GetTransform().Children()) {
        if (engine::Ref<WalkingWaypoint> waypoint = child->GetGameObject().GetComponent<WalkingWaypoint>()) {
            waypoint->SetColor(m_color);
            // The name uses the list's size before the push, so it equals the waypoint's index;
            // children without the component use up no number.
            child->GetGameObject().SetName(fmt::format("WalkingWaypoint_{}", m_walkingWayPoints.size()));
            m_walkingWayPoints.push_back(waypoint);
        }
    }
    // An order made for the old list is dropped, so the next shuffled request starts a new one.
    m_randomIndexesWalkingWaypoints.clear();
    m_randomIndexWalkingWaypoint = 0;
}

WalkingSpawnPoint WalkableArea::GetRandomPositionAndWalkingPoint(bool shuffle) {
    const auto count = static_cast<int32_t>(m_walkingWayPoints.size());
    if (count == 0) {
        return WalkingSpawnPoint{{}, GetTransform().Position()};
    }
    engine::Random& random = App().GetRandom();
    int32_t index = 0;
    if (!shuffle) {
        index = random.Range(0, count);
    } else {
        // A size mismatch means no order exists yet for this list. The new one is 0, 1, 2 and so
        // on, and the first pass hands it out as it stands.
        if (m_randomIndexesWalkingWaypoints.size() != m_walkingWayPoints.size()) {
            m_randomIndexesWalkingWaypoints.clear();
            for (int32_t i = 0; i < count; ++i) {
                m_randomIndexesWalkingWaypoints.push_back(i);
            }
            m_randomIndexWalkingWaypoint = 0;
        }
        // Reshuffling waits until the pass is used up, so no index repeats within a pass; the last
        // of one pass may still come first in the next.
        if (m_randomIndexWalkingWaypoint >= count) {
            random.Shuffle(m_randomIndexesWalkingWaypoints);
            m_randomIndexWalkingWaypoint = 0;
        }
        index = m_randomIndexesWalkingWaypoints[static_cast<std::size_t>(m_randomIndexWalkingWaypoint++)];
    }
    const glm::vec3 position = GetRandomPositionWalkingWaypoint(index);
    return WalkingSpawnPoint{m_walkingWayPoints[static_cast<std::size_t>(index)], position};
}

glm::vec3 WalkableArea::GetRandomPositionWalkingWaypoint(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_walkingWayPoints.size()) {
        return GetTransform().Position();
    }
    const engine::Ref<WalkingWaypoint>& waypoint = m_walkingWayPoints[static_cast<std::size_t>(index)];
    if (!waypoint) {
        return GetTransform().Position();
    }
    engine::Random& random = App().GetRandom();
    const int32_t direction = random.Range(0, 2) == 1 ? -1 : 1;
    // NO_ALTERNATIVE keeps the neighbour on this path, so the point never lies on a link to
    // another one. ChooseNext never answers empty, so the result is used unchecked.
    const engine::Ref<WalkingWaypoint> neighbour = waypoint->ChooseNext(direction, WalkingWaypoint::NO_ALTERNATIVE);
    const glm::vec3 from = waypoint->Position();
    const float t = random.Value();
    // With from at x = 2, the neighbour at x = 10 and t = 0.25 the point is at x = 4. A lone
    // waypoint is its own neighbour, which gives its own position.
    return from + t * (neighbour->Position() - from);
}

engine::Ref<WalkingWaypoint> WalkableArea::GetClosestWaypointFromPosition(const glm::vec3& position) const {
    engine::Ref<WalkingWaypoint> closest;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<WalkingWaypoint>& waypoint : m_walkingWayPoints) {
        if (!waypoint) {
            continue;
        }
        const float distance = glm::distance(waypoint->Position(), position);
        // The strict comparison keeps the earlier of two equally near waypoints.
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = waypoint;
        }
    }
    return closest;
}

}  // namespace GRVN::Game::Level::Paths
