#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <utility>
#include <vector>

#include "Game/Level/Paths/WalkingWaypoint.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Level::Paths {

// A spawn point on a walking path: the waypoint a character spawned there heads for, and where
// it stands. The waypoint is empty only for a path without waypoints.
struct WalkingSpawnPoint {
    engine::Ref<WalkingWaypoint> waypoint;
    glm::vec3 position{0.0f};
};

// One walking path of the level: its waypoints, the WalkingWaypoint components of its child
// objects in child order, listed by UpgradeReferences. Walkers step around it as a loop.
// Distances are three-dimensional. Main thread only.
class WalkableArea : public engine::Component {
public:
    const std::vector<engine::Ref<WalkingWaypoint>>& WalkingWayPoints() const { return m_walkingWayPoints; }

    const glm::vec4& Color() const { return m_color; }
    void SetColor(const glm::vec4& color) { m_color = color; }

    // Lists the WalkingWaypoint components among the area's children in child order, gives each
    // the area's colour and names their objects "WalkingWaypoint_{0}" by index. The level runs
    // it once when it is built; after that the list does not change.
    void UpgradeReferences();

    // A random waypoint of the path and a random point between it and one of its two neighbours.
    // With `shuffle` false the waypoint is drawn uniformly; with it true the waypoints are handed
    // out in a shuffled order, each once per pass. A path without waypoints answers no waypoint
    // and the area's own position.
    WalkingSpawnPoint GetRandomPositionAndWalkingPoint(bool shuffle);
    // A random point on the segment from the waypoint at `index` to its previous or its next
    // waypoint, with equal chance; the area's own position for an index off the list.
    glm::vec3 GetRandomPositionWalkingWaypoint(int32_t index);
    // The waypoint nearest to `position`, the earliest of equally near ones; empty for a path
    // without waypoints.
    engine::Ref<WalkingWaypoint> GetClosestWaypointFromPosition(const glm::vec3& position) const;

private:
    std::vector<engine::Ref<WalkingWaypoint>> m_walkingWayPoints;
    glm::vec4 m_color{1.0f, 0.0f, 1.0f, 1.0f};
    // The shuffled order of GetRandomPositionAndWalkingPoint(true) and its cursor; made on
    // first use.
    int32_t m_randomIndexWalkingWaypoint = 0;
    std::vector<int32_t> m_randomIndexesWalkingWaypoints;
};

}  // namespace GRVN::Game::Level::Paths
