#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Game/Level/Data/LevelFile.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine
namespace engine::physics {
class PhysicsWorld;
}
namespace engine::render {
class RenderSystem;
}

namespace GRVN::Game::Level {

class GameLevel;
class LevelFileReader;
namespace Paths {
class WalkingWaypoint;
}

// Builds a level's objects in a scene: a root named after the level carrying the GameLevel,
// one child per group on the group's layer, and under it one static box per box (solid and
// drawn), one WalkableArea per walking path with a WalkingWaypoint child per waypoint (linked
// as the file says), one PredefinedPath per vehicle path with a child per key point, and one
// trigger box with a GameLevelDeadZone per dead zone; the group named "Road" also gets a flat
// drawn strip (no collider) along each leg of every vehicle path. The file is taken as the reader checked
// it: every link names a path and a waypoint that are there. A box on the building layer is
// outlined while it hides the local player (WorldEffects::BuildingOutline).
class LevelBuilder {
public:
    LevelBuilder(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld,
                 std::shared_ptr<engine::render::RenderSystem> renderSystem);

    engine::Ref<engine::GameObject> Build(const Data::LevelFile& level, engine::Scene& scene,
                                          engine::Transform* parent = nullptr) const;

    // The game scene's entry: reads the level named `levelName` and builds it at the scene's
    // root. A level file that is missing or refused is logged by the reader and gives an empty
    // handle: the scene then opens without a level. Called before the scene's hierarchy is
    // injected (from its builder or an installer's InstallBindings), so the scene's container
    // finds the GameLevel, gives it the bus and initialises it with the scene's services.
    engine::Ref<GameLevel> Load(const LevelFileReader& reader, std::string_view levelName, engine::Scene& scene) const;

private:
    using WaypointsByPath = std::unordered_map<std::string, std::vector<engine::Ref<Paths::WalkingWaypoint>>>;

    void BuildBox(const Data::LevelBox& box, int32_t layer, engine::Scene& scene, engine::Transform& group) const;
    // A flat strip under each leg of every vehicle path, for the window to draw; no collider.
    void BuildRoadSurfaces(const Data::LevelFile& level, engine::Scene& scene, engine::Transform& root) const;
    void BuildDeadZone(const Data::LevelBox& box, int32_t layer, engine::Scene& scene, engine::Transform& group) const;
    void BuildWalkableArea(const Data::LevelWalkableArea& area, int32_t layer, engine::Scene& scene,
                           engine::Transform& group, WaypointsByPath& waypoints) const;
    void BuildVehiclePath(const Data::LevelVehiclePath& path, int32_t layer, engine::Scene& scene,
                          engine::Transform& group) const;
    static void LinkWaypoints(const Data::LevelFile& level, const WaypointsByPath& waypoints);

    std::shared_ptr<engine::physics::PhysicsWorld> m_physicsWorld;
    std::shared_ptr<engine::render::RenderSystem> m_renderSystem;
};

}  // namespace GRVN::Game::Level
