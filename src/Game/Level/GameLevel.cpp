/*
 * Resolves a built level's named children into handles, fills the path lists from them and
 * announces the level on the event bus. UpgradeReferences does the first two through FindChild and
 * ActiveInGroup, and CollectWalkableAreas also drops walking paths with nowhere to walk. The
 * waypoint query reads only the street paths' list, so it finds nothing until that list is filled.
 * Construct has to hand over the bus before Initialize can send on it.
 */
#include "Game/Level/GameLevel.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Game/Level/Events/LevelInitializedEvent.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::Level {

void GameLevel::Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus) {
    m_eventBus = std::move(eventBus);
}

void GameLevel::Initialize() {
    if (!m_eventBus) {
        GRVNLogger::LogError("[GameLevel] Initialize: no event bus was given, the level is not announced");
        return;
    }
    m_eventBus->Send(Events::LevelInitializedEvent{});
}

void GameLevel::UpgradeReferences() {
    m_lighting = FindChild(LIGHTING);
    m_road = FindChild(ROAD);
    m_walkablePaths = FindChild(WALKABLE_PATHS);
    m_briefCaseCarrierPaths = FindChild(BRIEFCASE_CARRIER_PATHS);
    m_buildings = FindChild(BUILDINGS);
    m_vehicles = FindChild(VEHICLES);
    m_props = FindChild(PROPS);
    m_limits = FindChild(LIMITS);

    m_walkableAreas = CollectWalkableAreas(m_walkablePaths);
    // Numbered after the filtering, so the number in a name is the index in the list: if the
    // second of three paths has no waypoints, the third becomes WalkableArea_1. This replaces the
    // names from the level file; the carrier paths keep theirs.
    for (std::size_t i = 0; i < m_walkableAreas.size(); ++i) {
        m_walkableAreas[i]->GetGameObject().SetName(fmt::format("WalkableArea_{}", i));
    }
    m_briefcaseCarrierWalkableAreas = CollectWalkableAreas(m_briefCaseCarrierPaths);
    m_vehiclePredefinedPaths = ActiveInGroup<Paths::PredefinedPath>(m_vehicles);
}

// By the objects' own active flags up to the group, not by whether the scene runs yet: the
// level is built, and its lists filled, while its scene is still being set up and nothing in
// it is active in the hierarchy.
template <typename T>
std::vector<engine::Ref<T>> GameLevel::ActiveInGroup(const engine::TransformRef& group) {
    std::vector<engine::Ref<T>> found;
    if (!group) {
        return found;
    }
    // The flag asks for inactive objects too; the filter below then judges each one by its own
    // chain of flags.
    group->GetGameObject().GetComponentsInChildren(found, true);
    std::erase_if(found, [&group](const engine::Ref<T>& component) {
        // Tests the component's object and then its ancestors up to and including the group, so
        // one switched-off parent drops whatever lies beneath it. Flags above the group do not
        // count.
        for (const engine::Transform* transform = &component->GetTransform(); transform != nullptr;
             transform = transform->Parent()) {
            if (!transform->GetGameObject().ActiveSelf()) {
                return true;
            }
            if (transform == group.Get()) {
                break;
            }
        }
        return false;
    });
    return found;
}

std::vector<engine::Ref<Paths::WalkableArea>> GameLevel::CollectWalkableAreas(const engine::TransformRef& group) const {
    const std::vector<engine::Ref<Paths::WalkableArea>> found = ActiveInGroup<Paths::WalkableArea>(group);
    std::vector<engine::Ref<Paths::WalkableArea>> areas;
    for (const engine::Ref<Paths::WalkableArea>& area : found) {
        // The path has to list its waypoints before the list can be tested for being empty.
        area->UpgradeReferences();
        if (area->WalkingWayPoints().empty()) {
            GRVNLogger::LogWarning(fmt::format("[GameLevel] Walking path '{}' has no waypoints and is left out",
                                               area->GetGameObject().Name()));
            continue;
        }
        areas.push_back(area);
    }
    return areas;
}

engine::TransformRef GameLevel::FindChild(const char* name) const {
    for (engine::Transform* child : GetTransform().Children()) {
        if (child->GetGameObject().Name() == name) {
            return engine::TransformRef(child);
        }
    }
    return engine::TransformRef();
}

engine::Ref<Paths::WalkingWaypoint> GameLevel::GetClosestWaypointFromPosition(
    const glm::vec3& position, const engine::Ref<Paths::WalkingWaypoint>& lastWalkingWaypoint) const {
    if (!lastWalkingWaypoint) {
        return {};
    }
    for (const engine::Ref<Paths::WalkableArea>& area : m_walkableAreas) {
        if (!area) {
            continue;
        }
        const std::vector<engine::Ref<Paths::WalkingWaypoint>>& waypoints = area->WalkingWayPoints();
        // The path is chosen by membership, not by distance: a character stays on its own path
        // even when another one passes closer.
        if (std::find(waypoints.begin(), waypoints.end(), lastWalkingWaypoint) != waypoints.end()) {
            return area->GetClosestWaypointFromPosition(position);
        }
    }
    return {};
}

}  // namespace GRVN::Game::Level
