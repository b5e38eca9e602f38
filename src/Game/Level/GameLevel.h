#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "Game/Level/IGameLevel.h"
#include "Game/Level/Paths/PredefinedPath.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "QModules/EventsManager/IEventBus.h"
#include "engine/core/Component.h"
#include "engine/core/TransformRef.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injectable.h"

namespace GRVN::Game::Level {

// The component on a level's root. Its children are found by these names directly under the
// root; the three lists are filled once, by UpgradeReferences, when the level is built, and do
// not change after. Bound from the scene by the game scene's installer, which injects the bus;
// the container's Initialize then announces the level.
class GameLevel : public engine::di::Injectable<GameLevel, engine::Component>,
                  public IGameLevel,
                  public engine::di::IInitializable {
public:
    using Interfaces = std::tuple<IGameLevel, engine::di::IInitializable>;

    static constexpr const char* LIGHTING = "Lighting";
    static constexpr const char* ROAD = "Road";
    static constexpr const char* WALKABLE_PATHS = "WalkablePaths";
    static constexpr const char* BRIEFCASE_CARRIER_PATHS = "BriefCaseCarrierPaths";
    static constexpr const char* BUILDINGS = "Buildings";
    static constexpr const char* VEHICLES = "Vehicles";
    static constexpr const char* PROPS = "Props";
    static constexpr const char* LIMITS = "Limits";

    void Construct(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus);
    // Sends one LevelInitializedEvent.
    void Initialize() override;

    // Finds the eight children by name and collects, from their subtrees' active objects in
    // hierarchy order, the walking paths under "WalkablePaths" (renamed "WalkableArea_{0}" by
    // index) and "BriefCaseCarrierPaths" and the vehicle paths under "Vehicles". Each walking
    // path lists its waypoints first; one without waypoints is logged and left out, so an
    // index into the lists always names a path with somewhere to walk.
    void UpgradeReferences();

    const std::vector<engine::Ref<Paths::WalkableArea>>& WalkableAreas() const override { return m_walkableAreas; }
    const std::vector<engine::Ref<Paths::WalkableArea>>& BriefcaseCarrierWalkableAreas() const override {
        return m_briefcaseCarrierWalkableAreas;
    }
    const std::vector<engine::Ref<Paths::PredefinedPath>>& VehiclePredefinedPaths() const override {
        return m_vehiclePredefinedPaths;
    }
    engine::Ref<Paths::WalkingWaypoint> GetClosestWaypointFromPosition(
        const glm::vec3& position, const engine::Ref<Paths::WalkingWaypoint>& lastWalkingWaypoint) const override;

    // The named children; empty when the level has no child of that name.
    const engine::TransformRef& Lighting() const { return m_lighting; }
    const engine::TransformRef& Road() const { return m_road; }
    const engine::TransformRef& WalkablePaths() const { return m_walkablePaths; }
    const engine::TransformRef& BriefCaseCarrierPaths() const { return m_briefCaseCarrierPaths; }
    const engine::TransformRef& Buildings() const { return m_buildings; }
    const engine::TransformRef& Vehicles() const { return m_vehicles; }
    const engine::TransformRef& Props() const { return m_props; }
    const engine::TransformRef& Limits() const { return m_limits; }

private:
    engine::TransformRef FindChild(const char* name) const;
    template <typename T>
    static std::vector<engine::Ref<T>> ActiveInGroup(const engine::TransformRef& group);
    std::vector<engine::Ref<Paths::WalkableArea>> CollectWalkableAreas(const engine::TransformRef& group) const;

    engine::TransformRef m_lighting;
    engine::TransformRef m_road;
    engine::TransformRef m_walkablePaths;
    engine::TransformRef m_briefCaseCarrierPaths;
    engine::TransformRef m_buildings;
    engine::TransformRef m_vehicles;
    engine::TransformRef m_props;
    engine::TransformRef m_limits;
    std::vector<engine::Ref<Paths::WalkableArea>> m_walkableAreas;
    std::vector<engine::Ref<Paths::WalkableArea>> m_briefcaseCarrierWalkableAreas;
    std::vector<engine::Ref<Paths::PredefinedPath>> m_vehiclePredefinedPaths;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
};

}  // namespace GRVN::Game::Level
