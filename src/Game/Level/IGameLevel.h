#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Ref.h"

namespace GRVN::Game::Level::Paths {
class PredefinedPath;
class WalkableArea;
class WalkingWaypoint;
}  // namespace GRVN::Game::Level::Paths

namespace GRVN::Game::Level {

// The game scene's level: its paths, fixed once the level is built, and the waypoint a
// character returning to walking heads for. Main thread only.
class IGameLevel {
public:
    virtual ~IGameLevel() = default;

    // The street civilians' and police's walking paths; a level row's `PathID` indexes it.
    virtual const std::vector<engine::Ref<Paths::WalkableArea>>& WalkableAreas() const = 0;
    // The briefcase carriers' paths; a carrier record's `PathID` indexes it.
    virtual const std::vector<engine::Ref<Paths::WalkableArea>>& BriefcaseCarrierWalkableAreas() const = 0;
    virtual const std::vector<engine::Ref<Paths::PredefinedPath>>& VehiclePredefinedPaths() const = 0;
    // The waypoint nearest to `position` on the first walking path (of WalkableAreas, in order)
    // that holds `lastWalkingWaypoint`; empty when none holds it, also for an empty handle.
    // Carrier paths are not searched.
    virtual engine::Ref<Paths::WalkingWaypoint> GetClosestWaypointFromPosition(
        const glm::vec3& position, const engine::Ref<Paths::WalkingWaypoint>& lastWalkingWaypoint) const = 0;
};

}  // namespace GRVN::Game::Level
