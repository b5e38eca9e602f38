/*
 * Loads the city level into a headless world and measures it against the configuration rows that
 * use it: part names, path indexes, vehicle room, spawn points, path lines and walking characters.
 * The fixture's constructor starts the configuration services, builds the level and keeps the rows
 * whose scene is the city, so the tests share one ready state and begin by asserting that the
 * level exists. Whether a place lies in the street is decided by one physics probe, StreetProblem,
 * which the segment check repeats along a line. The last test bakes a navigation mesh from the
 * level file and lets walkers run on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Auto-generated/Layers.h"
#include "Game/Characters/Controls/UpdateExecutionHandler.h"
#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "Game/Level/GameLevel.h"
#include "Game/Level/LevelFileReader.h"
#include "Game/Level/Navigation/LevelNavMeshSource.h"
#include "Game/Level/Paths/PredefinedPath.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/LoadConfigProcessor.h"
#include "Services/Configs/LocalConfigService.h"
#include "Services/Levels/LevelsConfigService.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "src/Game/Level/LevelTestWorld.h"

namespace GRVN::Game::Level {
namespace {

// One name serves three uses that must agree: the level file to load, the scene that selects the
// rows, and the answer of the callback given to the levels service.
constexpr const char* CITY = "CMMapForTeams";
// A street character's room: it stands in the street where a sphere this big around its
// middle touches nothing and the ground is right below.
constexpr float CHARACTER_RADIUS = 0.5f;
// At this height a sphere of radius 0.5 ends half a unit above ground at y = 0, so the ground
// itself does not count as touched. StreetProblem lifts the middle to radius + 0.1 for wider
// spheres: radius 1.0 is tested at 1.1.
constexpr float CHARACTER_MIDDLE = 1.0f;

std::string Describe(const glm::vec3& point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ", " + std::to_string(point.z) + ")";
}

// The city built on a headless world, beside the packaged configuration's level rows.
class CityLevelTest : public ::testing::Test {
protected:
    // The processor and the levels service are both built on the configuration, so it is
    // initialized before them. A level that fails to load does not stop the constructor; it leaves
    // m_level empty.
    CityLevelTest() {
        m_config->Initialize();
        m_processor->Initialize();
        m_levels->Initialize();
        m_level = m_world.Builder().Load(LevelFileReader(), CITY, m_world.world.ActiveScene());
        for (const auto& [id, level] : m_levels->Levels()) {
            // Several rows may play in the same scene, and rows of other scenes are dropped. With
            // no match the list stays empty and a loop over it would check nothing, so tests that
            // depend on the rows assert that there are some.
            if (level.Scene == CITY) {
                m_rows.push_back(level);
            }
        }
    }
    // Disposes in the reverse of the order of initialization, so the configuration outlasts the
    // services that use it.
    ~CityLevelTest() override {
        m_levels->Dispose();
        m_processor->Dispose();
        m_config->Dispose();
    }

    // Empty when a character standing at `point` (on the ground) is in the street, else what
    // is wrong there.
    std::string StreetProblem(const glm::vec3& point, float radius = CHARACTER_RADIUS) {
        // Clear of the ground, whatever the radius.
        const glm::vec3 middle(point.x, std::max(CHARACTER_MIDDLE, radius + 0.1f), point.z);
        // One hit is enough to fail, so the small array only limits how many colliders are
        // collected; the first is named in the message. The height of the point is not used: the
        // probe works from its x and z.
        std::array<engine::Ref<engine::physics::Collider>, 4> touched;
        if (m_world.physics->OverlapSphere(middle, radius, touched) > 0) {
            return "touches " + touched[0]->GetGameObject().Name();
        }
        engine::physics::RaycastHit ground;
        // The ray runs twice the middle's height, from y = 1 down to y = -1 for a character, so
        // ground at 0 is well within reach. What it hits must be a direct child of the Road
        // object; a roof, a prop or a deeper descendant counts as no road.
        if (!m_world.physics->Raycast(engine::math::Ray(middle, {0.0f, -1.0f, 0.0f}), 2.0f * middle.y, ground) ||
            ground.collider->GetGameObject().GetTransform().Parent() != m_level->Road().Get()) {
            return "has no road below";
        }
        // Empty means no problem, which is why callers compare with an empty string.
        return {};
    }

    // Every 0.5 units from a to b.
    void ExpectSegmentInStreets(const glm::vec3& a, const glm::vec3& b, float radius, const std::string& what) {
        // The division is cut to a whole number: 9 units give 18 steps and 19 points, while 9.7
        // units give 19 steps of about 0.51. The minimum of one avoids a division by zero when a
        // and b are the same point.
        const int32_t steps = std::max(1, static_cast<int32_t>(glm::distance(a, b) / 0.5f));
        for (int32_t s = 0; s <= steps; ++s) {
            const glm::vec3 point = a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps));
            const std::string problem = StreetProblem(point, radius);
            if (!problem.empty()) {
                // Stops at the first bad point, so a blocked segment gives one failure instead of
                // one for each sample. The failure is not fatal, and the caller goes on to the
                // next segment.
                ADD_FAILURE() << what << " at " << Describe(point) << " " << problem;
                return;
            }
        }
    }

    // Members are built in the order they are declared. The capture comes before the world and the
    // services, so it is already listening when the constructor loads the level.
    engine::testing::LogCapture m_logs;
    Tests::LevelTestWorld m_world;
    // From here on each service takes earlier members in its initializer, so the declarations
    // cannot be reordered freely: resources, then the loader, then the configuration, then what
    // reads it.
    std::shared_ptr<const engine::assets::Resources> m_resources = std::make_shared<const engine::assets::Resources>();
    std::shared_ptr<QModules::EventsManager::EventBus> m_bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<Services::Configs::LocalConfigService> m_loader =
        std::make_shared<Services::Configs::LocalConfigService>(m_resources);
    std::shared_ptr<Services::Configs::Config> m_config =
        std::make_shared<Services::Configs::Config>(m_bus, m_loader, m_loader);
    std::shared_ptr<Services::Configs::LoadConfigProcessor> m_processor =
        std::make_shared<Services::Configs::LoadConfigProcessor>(m_config, m_loader);
    std::shared_ptr<Services::Levels::LevelsConfigService> m_levels =
        std::make_shared<Services::Levels::LevelsConfigService>(m_config, m_bus, [] { return std::string(CITY); });
    engine::Ref<GameLevel> m_level;
    std::vector<Services::Levels::Data::LevelInfo> m_rows;
};

TEST_F(CityLevelTest, TheCityIsTheLevelsEightPartsWithAboutOneHundredAndFiftyBuildings) {
    ASSERT_TRUE(m_level);
    std::vector<std::string> children;
    for (engine::Transform* child : m_level->GetTransform().Children()) {
        children.push_back(child->GetGameObject().Name());
    }
    // Compares the whole list in order, so a missing, extra, renamed or moved part fails.
    EXPECT_EQ(children, (std::vector<std::string>{"Lighting", "Road", "WalkablePaths", "BriefCaseCarrierPaths",
                                                  "Buildings", "Vehicles", "Props", "Limits"}));
    const std::vector<engine::Transform*>& buildings = m_level->Buildings()->Children();
    // Both bounds are inclusive: 140 and 170 buildings still pass.
    EXPECT_GE(buildings.size(), 140u);
    EXPECT_LE(buildings.size(), 170u);
    for (engine::Transform* building : buildings) {
        EXPECT_EQ(building->GetGameObject().Layer(), k::Layers::BUILDING) << building->GetGameObject().Name();
    }
    // Covers the load in the fixture's constructor too. A walking path without waypoints, for
    // example, is dropped with a warning and would fail here even though the level is built.
    EXPECT_TRUE(m_logs.Lines(engine::LogLevel::Error).empty());
    EXPECT_TRUE(m_logs.Lines(engine::LogLevel::Warning).empty());
}

TEST_F(CityLevelTest, TheCityHasEveryPathItsLevelRowsIndexAndRoomForTheirVehicles) {
    ASSERT_TRUE(m_level);
    ASSERT_FALSE(m_rows.empty());
    // Sums what the paths can hold at the start. A path with room for 5 vehicles and 4 key points
    // adds 3 when open and 4 when it loops; a negative maximum adds nothing.
    int32_t vehicleRoom = 0;
    for (const engine::Ref<Paths::PredefinedPath>& path : m_level->VehiclePredefinedPaths()) {
        // The traffic spawns at key points, never at an open path's last one.
        const auto spawnPoints = static_cast<int32_t>(path->KeyPoints().size()) - (path->Loop() ? 0 : 1);
        vehicleRoom += std::min(std::max(path->MaxVehiclesInPath(), 0), spawnPoints);
    }
    // A PathID is an index into one of these lists, so with 6 paths the highest valid one is 5.
    const auto walkable = static_cast<int32_t>(m_level->WalkableAreas().size());
    const auto carrier = static_cast<int32_t>(m_level->BriefcaseCarrierWalkableAreas().size());
    for (const Services::Levels::Data::LevelInfo& row : m_rows) {
        // Civilian quotas, police quotas and the police quotas of each level all index the same
        // list of walking paths, so they are joined and checked against one limit.
        std::vector<Services::Levels::Data::WalkableAreaInfo> quotas = row.CiviliansWalkableAreas;
        quotas.insert(quotas.end(), row.PoliceWalkableAreas.begin(), row.PoliceWalkableAreas.end());
        for (const auto& [policeLevel, levelQuotas] : row.PoliceWalkableAreasByLevel) {
            quotas.insert(quotas.end(), levelQuotas.begin(), levelQuotas.end());
        }
        ASSERT_FALSE(quotas.empty());
        for (const Services::Levels::Data::WalkableAreaInfo& quota : quotas) {
            EXPECT_LT(quota.PathID, walkable) << *row.Id;
        }
        // Carriers index their own list of paths, hence the other limit.
        for (const Services::Levels::Data::CarrierWaveInfo& wave : row.CarrierWaves) {
            for (const Services::Levels::Data::CarrierInfo& carrierInfo : wave.Carriers) {
                EXPECT_LT(carrierInfo.PathID, carrier) << *row.Id;
            }
        }
        EXPECT_GE(vehicleRoom, row.VehiclesAmount) << *row.Id;
    }
}

// Two blocked places are tried first. If StreetProblem found nothing wrong anywhere, the checks on
// the rows would pass whatever the map looked like.
TEST_F(CityLevelTest, EverySpawnPointCrateAndMedkitOfItsLevelRowsIsInTheStreets) {
    ASSERT_TRUE(m_level);
    ASSERT_FALSE(m_rows.empty());
    // The check sees what a character would meet: a block's middle and the plaza's fountain.
    EXPECT_NE(StreetProblem({-30.0f, 0.0f, -30.0f}), "");
    EXPECT_NE(StreetProblem({-30.5f, 0.0f, -10.0f}), "");
    for (const Services::Levels::Data::LevelInfo& row : m_rows) {
        // Starts as a copy of the medkit positions; the spawn points of each team and the crates
        // are added, so one loop covers them all.
        std::vector<glm::vec3> points = row.MedkitSpawnPositions;
        for (const std::vector<glm::vec3>& team : row.PlayerSpawnPosition) {
            points.insert(points.end(), team.begin(), team.end());
        }
        for (const Services::Levels::Data::WeaponCrateInfo& crate : row.WeaponCrateSpawnPositions) {
            points.push_back(crate.Position);
        }
        // Keeps the loop below from passing on a list that is empty or nearly so.
        EXPECT_GE(points.size(), 20u) << *row.Id;
        for (const glm::vec3& point : points) {
            EXPECT_EQ(StreetProblem(point), "") << *row.Id << " " << Describe(point);
        }
    }
}

// Tests the straight lines between points, not just the points, since a line between two free
// points can still cut the corner of a building.
TEST_F(CityLevelTest, EveryWalkingCarrierAndVehiclePathRunsInTheStreets) {
    ASSERT_TRUE(m_level);
    std::vector<engine::Ref<Paths::WalkableArea>> areas = m_level->WalkableAreas();
    areas.insert(areas.end(), m_level->BriefcaseCarrierWalkableAreas().begin(),
                 m_level->BriefcaseCarrierWalkableAreas().end());
    for (const engine::Ref<Paths::WalkableArea>& area : areas) {
        const std::vector<engine::Ref<Paths::WalkingWaypoint>>& points = area->WalkingWayPoints();
        // Walkers step from the last waypoint on to the first.
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The modulo closes the round: three waypoints give the legs 0-1, 1-2 and 2-0. A
            // single waypoint gives a leg of no length, which is still checked.
            ExpectSegmentInStreets(points[i]->Position(), points[(i + 1) % points.size()]->Position(), CHARACTER_RADIUS,
                                   area->GetGameObject().Name());
        }
        for (const engine::Ref<Paths::WalkingWaypoint>& point : points) {
            // Links let a walker leave the round, possibly for a waypoint of another path, so
            // these lines need the same clearance.
            for (const engine::Ref<Paths::WalkingWaypoint>& link : point->AlternativeTravels()) {
                ExpectSegmentInStreets(point->Position(), link->Position(), CHARACTER_RADIUS,
                                       area->GetGameObject().Name() + " link");
            }
        }
    }
    // A vehicle is about two units wide.
    for (const engine::Ref<Paths::PredefinedPath>& path : m_level->VehiclePredefinedPaths()) {
        const std::vector<engine::TransformRef>& keys = path->KeyPoints();
        // A loop has one more segment, from the last key point back to the first: three key points
        // give 3 segments when looped and 2 when open. The size is unsigned, so an open path must
        // have at least one key point here.
        const std::size_t segments = path->Loop() ? keys.size() : keys.size() - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            ExpectSegmentInStreets(keys[i]->Position(), keys[(i + 1) % keys.size()]->Position(), 1.0f,
                                   path->GetGameObject().Name());
        }
    }
}

// Street characters spawn where the street-character and carrier spawners take their points,
// sampled onto the city's navigation mesh, and walk their paths for a minute of game time.
TEST_F(CityLevelTest, StreetCharactersSpawnOnTheNavigationMeshAndWalkTheirPathsInTheStreets) {
    ASSERT_TRUE(m_level);
    // The mesh is made from the level's data rather than from the built objects, so the file is
    // read again.
    const std::optional<Data::LevelFile> city = LevelFileReader().Read(CITY);
    ASSERT_TRUE(city.has_value());
    const engine::navigation::NavMeshSource source = Navigation::LevelNavMeshSource::FromLevel(*city);
    auto navigation = std::make_shared<engine::navigation::NavigationSystem>(m_world.world.App());
    navigation->SetNavMesh(
        engine::navigation::NavMesh::Load(engine::navigation::NavMeshBaker::Bake(source), source.Hash()).mesh);
    // Sampling and agents below depend on the mesh, so the test ends here if it did not load.
    ASSERT_TRUE(navigation->CurrentNavMesh());

    // The players' spawn points too are on the mesh.
    for (const Services::Levels::Data::LevelInfo& row : m_rows) {
        for (const std::vector<glm::vec3>& team : row.PlayerSpawnPosition) {
            for (const glm::vec3& point : team) {
                engine::navigation::NavMeshHit onMesh;
                EXPECT_TRUE(navigation->SamplePosition(point, 0.3f, onMesh)) << *row.Id << " " << Describe(point);
            }
        }
    }

    std::vector<engine::Ref<Paths::WalkableArea>> areas = m_level->WalkableAreas();
    areas.insert(areas.end(), m_level->BriefcaseCarrierWalkableAreas().begin(),
                 m_level->BriefcaseCarrierWalkableAreas().end());
    // Progress is counted by watching the waypoint a walker heads for; each change adds one to
    // reached.
    struct Walker {
        engine::Ref<Characters::NPC::Behaviours::WalkingAround> walking;
        engine::Ref<Paths::WalkingWaypoint> last;
        int32_t reached = 0;
    };
    std::vector<Walker> walkers;
    for (const engine::Ref<Paths::WalkableArea>& area : areas) {
        for (int32_t i = 0; i < 2; ++i) {
            const Paths::WalkingSpawnPoint spawn = area->GetRandomPositionAndWalkingPoint(false);
            engine::navigation::NavMeshHit onMesh;
            // Two limits apart: with no mesh within 1.0 there is nowhere to put the body and the
            // test stops, while a distance between 0.3 and 1.0 is reported and the walk goes on.
            ASSERT_TRUE(navigation->SamplePosition(spawn.position, 1.0f, onMesh)) << Describe(spawn.position);
            EXPECT_LE(onMesh.distance, 0.3f) << area->GetGameObject().Name() << " " << Describe(spawn.position);
            engine::Ref<engine::GameObject> body = m_world.world.CreateGameObject("Walker");
            body->GetTransform().SetPosition(onMesh.position);
            engine::Ref<engine::navigation::NavMeshAgent> agent =
                body->AddComponent<engine::navigation::NavMeshAgent>();
            agent->SetRadius(0.4f);
            agent->Construct(navigation);
            // last begins as the spawn's own waypoint, so setting off towards it does not count;
            // the first count comes when the walker turns to another one.
            Walker walker{body->AddComponent<Characters::NPC::Behaviours::WalkingAround>(), spawn.waypoint};
            walker.walking->Setup(std::make_shared<Characters::Controls::UpdateExecutionHandler>([] { return true; }),
                                  1.4f);
            walker.walking->StartWalking(spawn.waypoint);
            walkers.push_back(walker);
        }
    }
    for (int32_t frame = 0; frame < 60 * 50; ++frame) {
        // Steps one frame at a time, since a larger step could hide a waypoint passed in between.
        m_world.world.StepFrames(1);
        for (Walker& walker : walkers) {
            if (!(walker.walking->NextWalkingWaypoint() == walker.last)) {
                walker.last = walker.walking->NextWalkingWaypoint();
                ++walker.reached;
            }
        }
    }
    for (const Walker& walker : walkers) {
        const glm::vec3 at = walker.walking->GetTransform().Position();
        // Waypoints are 9 to 12 units apart, so a minute at walking speed passes several.
        EXPECT_GE(walker.reached, 3) << Describe(at);
        // Tested with a sphere of 0.3, smaller than the 0.5 used for the path lines, so a walker
        // may end nearer to a wall than its path runs.
        EXPECT_EQ(StreetProblem(at, 0.3f), "") << Describe(at);
    }
}

}  // namespace
}  // namespace GRVN::Game::Level
