/*
 * Turns the checked data of a level file into scene objects, in passes that depend on one another.
 * Build first creates each group with its boxes, paths and dead zones, and BuildWalkableArea
 * records the waypoints it makes by path name. Only then does LinkWaypoints join waypoints across
 * paths, and BuildRoadSurfaces lay strips under the finished road group. The GameLevel comes last,
 * because it looks up the groups and paths by walking the tree. Load puts reading the file in
 * front of all this.
 */
#include "Game/Level/LevelBuilder.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <utility>

#include "Auto-generated/Layers.h"
#include "Game/Level/GameLevel.h"
#include "Game/Level/GameLevelDeadZone.h"
#include "Game/Level/LevelFileReader.h"
#include "Game/Level/Paths/PredefinedPath.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "Game/WorldEffects/BuildingOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::Level {

namespace {

// Shared by solid boxes and dead zones. The position is local to the group, and the yaw turns from
// degrees into the radians glm expects. The size is not applied to the transform: it goes to the
// collider and the drawn bounds, so the scale is left alone.
void PlaceBox(engine::GameObject& object, const Data::LevelBox& box, int32_t layer) {
    object.SetLayer(layer);
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalPosition(box.position);
    transform.SetLocalRotation(glm::angleAxis(glm::radians(box.yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
}

// The group that holds the ground; the roads' surfaces join it, drawn along the vehicles' paths
// (the traffic drives them, so that is where the streets are).
constexpr const char* ROAD_GROUP = "Road";
constexpr float ROAD_WIDTH = 7.0f;
constexpr float ROAD_SURFACE_HEIGHT = 0.02f;

// The look of a level box, by its name's prefix as the level files give them: the ground in
// asphalt, trees green, the fountain stone, buildings in a few facade tones chosen by name so a
// street does not look like one block. The limits are walls nobody should see.
engine::render::PrimitiveShape BoxShape(const std::string& name) {
    // A limit still gets its collider and renderer; only the drawn shape is none, so it blocks
    // without being seen.
    return name.starts_with("Limit_") ? engine::render::PrimitiveShape::None : engine::render::PrimitiveShape::Box;
}

glm::vec4 BoxColor(const std::string& name) {
    static constexpr std::array<glm::vec4, 5> FACADES = {
        glm::vec4(0.76f, 0.70f, 0.60f, 1.0f), glm::vec4(0.62f, 0.66f, 0.72f, 1.0f),
        glm::vec4(0.80f, 0.56f, 0.45f, 1.0f), glm::vec4(0.55f, 0.58f, 0.52f, 1.0f),
        glm::vec4(0.86f, 0.82f, 0.74f, 1.0f)};
    if (name.starts_with("Ground")) {
        return {0.44f, 0.44f, 0.42f, 1.0f};
    }
    if (name.starts_with("Tree")) {
        return {0.24f, 0.52f, 0.26f, 1.0f};
    }
    if (name.starts_with("Fountain")) {
        return {0.65f, 0.72f, 0.78f, 1.0f};
    }
    // The same id gives the same tone, and different names may share one. The unsigned cast keeps
    // the index within the array even for a negative id: an id of 12 gives 12 % 5 = 2, the third
    // tone.
    return FACADES[static_cast<uint32_t>(engine::render::Material::PropertyToID(name)) % FACADES.size()];
}

}  // namespace

LevelBuilder::LevelBuilder(std::shared_ptr<engine::physics::PhysicsWorld> physicsWorld,
                           std::shared_ptr<engine::render::RenderSystem> renderSystem)
    : m_physicsWorld(std::move(physicsWorld)), m_renderSystem(std::move(renderSystem)) {}

engine::Ref<engine::GameObject> LevelBuilder::Build(const Data::LevelFile& level, engine::Scene& scene,
                                                    engine::Transform* parent) const {
    engine::Ref<engine::GameObject> root = scene.CreateGameObject(level.name, parent);
    // Lives for one build only: filled while the groups are made, read once by LinkWaypoints.
    WaypointsByPath waypoints;
    for (const Data::LevelGroup& group : level.children) {
        engine::Ref<engine::GameObject> groupObject = scene.CreateGameObject(group.name, &root->GetTransform());
        groupObject->SetLayer(group.layer);
        engine::Transform& groupTransform = groupObject->GetTransform();
        for (const Data::LevelBox& box : group.boxes) {
            BuildBox(box, group.layer, scene, groupTransform);
        }
        for (const Data::LevelWalkableArea& area : group.walkableAreas) {
            BuildWalkableArea(area, group.layer, scene, groupTransform, waypoints);
        }
        for (const Data::LevelVehiclePath& path : group.vehiclePaths) {
            BuildVehiclePath(path, group.layer, scene, groupTransform);
        }
        for (const Data::LevelBox& zone : group.deadZones) {
            BuildDeadZone(zone, group.layer, scene, groupTransform);
        }
    }
    // Waits until every group is built, since a waypoint may link to a path of a later group,
    // whose waypoints would not exist yet inside the loop.
    LinkWaypoints(level, waypoints);
    // Needs the groups as children of the root, because it finds the road group among them by
    // name.
    BuildRoadSurfaces(level, scene, root->GetTransform());
    // Added once the tree is complete: its handles and lists are filled here, and a group or path
    // created afterwards would be missing from them.
    root->AddComponent<GameLevel>()->UpgradeReferences();
    return root;
}

engine::Ref<GameLevel> LevelBuilder::Load(const LevelFileReader& reader, std::string_view levelName,
                                          engine::Scene& scene) const {
    const std::optional<Data::LevelFile> level = reader.Read(levelName);
    if (!level) {
        return {};
    }
    // Build has put the GameLevel on the root it returns, so the lookup is on that same object.
    return Build(*level, scene)->GetComponent<GameLevel>();
}

void LevelBuilder::BuildBox(const Data::LevelBox& box, int32_t layer, engine::Scene& scene,
                            engine::Transform& group) const {
    engine::Ref<engine::GameObject> object = scene.CreateGameObject(box.name, &group);
    PlaceBox(*object, box, layer);

    engine::Ref<engine::physics::BoxCollider> collider = object->AddComponent<engine::physics::BoxCollider>();
    // Size and bounds both take the box's full lengths about its centre, so what is drawn and what
    // collides coincide.
    collider->SetSize(box.size);
    collider->Construct(m_physicsWorld);

    engine::Ref<engine::render::Renderer> renderer = object->AddComponent<engine::render::Renderer>();
    renderer->SetLocalBounds(engine::math::Bounds(glm::vec3(0.0f), box.size));
    renderer->SetShape(BoxShape(box.name));
    renderer->SetSharedMaterials({std::make_shared<const engine::render::Material>(box.name, BoxColor(box.name))});
    renderer->Construct(m_renderSystem);
    if (layer == k::Layers::BUILDING) {
        WorldEffects::BuildingOutline::AddTo(*object, m_physicsWorld, m_renderSystem);
    }
}

void LevelBuilder::BuildRoadSurfaces(const Data::LevelFile& level, engine::Scene& scene,
                                     engine::Transform& root) const {
    engine::Transform* road = nullptr;
    for (engine::Transform* group : root.Children()) {
        if (group->GetGameObject().Name() == ROAD_GROUP) {
            road = group;
        }
    }
    // A level without a road group has no place to hang the strips, so its vehicle paths simply go
    // undrawn.
    if (!road) {
        return;
    }
    // One material for the strips of all levels, made on the first call that gets this far and
    // kept until the program ends.
    static const auto ASPHALT =
        std::make_shared<const engine::render::Material>("RoadSurface", glm::vec4(0.19f, 0.20f, 0.22f, 1.0f));
    for (const Data::LevelGroup& group : level.children) {
        for (const Data::LevelVehiclePath& path : group.vehiclePaths) {
            const std::size_t count = path.keyPoints.size();
            // A closed path has as many legs as points, an open one has one fewer: 4 points give 4
            // legs or 3. The test for fewer than 2 keeps the unsigned count - 1 from wrapping
            // round on an empty path, and the loop condition then skips such a path altogether.
            const std::size_t legs = path.loop || count < 2 ? count : count - 1;
            for (std::size_t i = 0; count >= 2 && i < legs; ++i) {
                const glm::vec3 from = path.keyPoints[i];
                // The remainder brings the last leg of a closed path back to the start: with 4
                // points, leg 3 runs from point 3 to point 0. On an open path it never wraps.
                const glm::vec3 to = path.keyPoints[(i + 1) % count];
                // Height is dropped, so a strip lies flat at the road group's own level even where
                // the key points climb.
                const glm::vec3 leg(to.x - from.x, 0.0f, to.z - from.z);
                const float length = glm::length(leg);
                // Two points in the same place, or one straight above the other, leave no
                // direction to lay a strip in. The leg is skipped but its number is used up, so
                // the surface names may have gaps.
                if (length <= 0.0f) {
                    continue;
                }
                engine::Ref<engine::GameObject> surface =
                    scene.CreateGameObject(fmt::format("{}_Surface_{}", path.name, i), road);
                surface->SetLayer(road->GetGameObject().Layer());
                engine::Transform& transform = surface->GetTransform();
                // The strip is centred on the middle of its leg: from x 0 to x 20 it sits at x 10
                // and reaches both ways.
                transform.SetLocalPosition(glm::vec3(0.5f * (from.x + to.x), 0.0f, 0.5f * (from.z + to.z)));
                // The angle is measured from the z axis towards x, hence x as the first argument.
                // A leg along +x gives 90 degrees, which turns the strip's long z side onto it.
                transform.SetLocalRotation(glm::angleAxis(std::atan2(leg.x, leg.z), glm::vec3(0.0f, 1.0f, 0.0f)));
                // The strip runs half a road width past each end of its leg, so a leg of 20 is
                // drawn 27 long. Its centre is raised by half its height to rest its underside on
                // the group's level, with the top at 0.02.
                engine::Ref<engine::render::Renderer> renderer = surface->AddComponent<engine::render::Renderer>();
                // Wide enough for a lane each way, with the corners' overlap hiding the joins.
                renderer->SetLocalBounds(
                    engine::math::Bounds(glm::vec3(0.0f, 0.5f * ROAD_SURFACE_HEIGHT, 0.0f),
                                         glm::vec3(ROAD_WIDTH, ROAD_SURFACE_HEIGHT, length + ROAD_WIDTH)));
                renderer->SetShape(engine::render::PrimitiveShape::Box);
                renderer->SetSharedMaterials({ASPHALT});
                renderer->Construct(m_renderSystem);
            }
        }
    }
}

void LevelBuilder::BuildDeadZone(const Data::LevelBox& box, int32_t layer, engine::Scene& scene,
                                 engine::Transform& group) const {
    engine::Ref<engine::GameObject> object = scene.CreateGameObject(box.name, &group);
    PlaceBox(*object, box, layer);
    // The zone's component first, so it is there to hear the first overlap.
    object->AddComponent<GameLevelDeadZone>();
    engine::Ref<engine::physics::BoxCollider> collider = object->AddComponent<engine::physics::BoxCollider>();
    collider->SetSize(box.size);
    // Makes the box report overlaps instead of blocking; it is set before the collider is given
    // the physics world.
    collider->SetIsTrigger(true);
    collider->Construct(m_physicsWorld);
}

void LevelBuilder::BuildWalkableArea(const Data::LevelWalkableArea& area, int32_t layer, engine::Scene& scene,
                                     engine::Transform& group, WaypointsByPath& waypoints) const {
    engine::Ref<engine::GameObject> object = scene.CreateGameObject(area.name, &group);
    object->SetLayer(layer);
    // The area goes on the parent object first and stays without waypoints until they are listed
    // below.
    engine::Ref<Paths::WalkableArea> walkableArea = object->AddComponent<Paths::WalkableArea>();
    for (std::size_t i = 0; i < area.waypoints.size(); ++i) {
        engine::Ref<engine::GameObject> point =
            scene.CreateGameObject(fmt::format("WalkingWaypoint_{}", i), &object->GetTransform());
        point->SetLayer(layer);
        point->GetTransform().SetLocalPosition(area.waypoints[i].position);
        point->AddComponent<Paths::WalkingWaypoint>();
    }
    // Lists the waypoints just created, and has to follow the loop that makes them. GameLevel
    // lists them again when it collects the paths.
    walkableArea->UpgradeReferences();
    // Links address a waypoint by its index in the file, so this list has to keep the file's
    // order. A second path of the same name would replace the first one's entry, which is why
    // names must be unique in a level.
    waypoints[area.name] = walkableArea->WalkingWayPoints();
}

void LevelBuilder::BuildVehiclePath(const Data::LevelVehiclePath& path, int32_t layer, engine::Scene& scene,
                                    engine::Transform& group) const {
    engine::Ref<engine::GameObject> object = scene.CreateGameObject(path.name, &group);
    object->SetLayer(layer);
    for (std::size_t i = 0; i < path.keyPoints.size(); ++i) {
        engine::Ref<engine::GameObject> point = scene.CreateGameObject(fmt::format("P{}", i), &object->GetTransform());
        point->SetLayer(layer);
        point->GetTransform().SetLocalPosition(path.keyPoints[i]);
    }
    engine::Ref<Paths::PredefinedPath> predefinedPath = object->AddComponent<Paths::PredefinedPath>();
    predefinedPath->SetLoop(path.loop);
    predefinedPath->SetMaxVehiclesInPath(path.maxVehicles);
    // Runs after the key point children exist and after the loop flag and the vehicle limit are
    // set.
    predefinedPath->UpgradeReferences();
}

void LevelBuilder::LinkWaypoints(const Data::LevelFile& level, const WaypointsByPath& waypoints) {
    // A link the reader would have refused (a level built without it) is left out.
    const auto find = [&](const std::string& path, int32_t index) -> engine::Ref<Paths::WalkingWaypoint> {
        const auto found = waypoints.find(path);
        // The sign is tested before the cast, as a negative index would become a huge unsigned
        // one. A path with 5 waypoints accepts 0 to 4.
        if (found == waypoints.end() || index < 0 || static_cast<std::size_t>(index) >= found->second.size()) {
            return {};
        }
        return found->second[static_cast<std::size_t>(index)];
    };
    for (const Data::LevelGroup& group : level.children) {
        for (const Data::LevelWalkableArea& area : group.walkableAreas) {
            for (std::size_t i = 0; i < area.waypoints.size(); ++i) {
                std::vector<engine::Ref<Paths::WalkingWaypoint>> links;
                for (const Data::LevelWaypointLink& link : area.waypoints[i].links) {
                    // A target that is not found is skipped without a gap, so a waypoint's list of
                    // links may be shorter than in the file.
                    if (engine::Ref<Paths::WalkingWaypoint> target = find(link.path, link.waypoint)) {
                        links.push_back(std::move(target));
                    }
                }
                // The waypoint looks itself up through the same map, by its own path's name and
                // position. One without links is given an empty list.
                if (engine::Ref<Paths::WalkingWaypoint> own = find(area.name, static_cast<int32_t>(i))) {
                    own->SetAlternativeTravels(std::move(links));
                }
            }
        }
    }
}

}  // namespace GRVN::Game::Level
