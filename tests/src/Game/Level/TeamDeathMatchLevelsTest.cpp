/*
 * Checks that the shipped team deathmatch levels fit their configuration and can be played. For
 * each scene name the fixture builds the level from its file and collects the configuration rows
 * that name the same scene. The tests then check the level's structure, the numbers the rows ask
 * for, and that spawn places and paths are clear of obstacles with road beneath. That last check
 * is made with physics queries on the built level, so it sees the colliders themselves. The
 * configuration services depend on each other and are started and stopped in opposite orders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Auto-generated/Layers.h"
#include "Game/Level/GameLevel.h"
#include "Game/Level/LevelFileReader.h"
#include "Game/Level/Navigation/LevelNavMeshSource.h"
#include "Game/Level/Paths/PredefinedPath.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/LoadConfigProcessor.h"
#include "Services/Configs/LocalConfigService.h"
#include "Services/GameModes/TeamDeathMatch/TeamDeathMatchConfigService.h"
#include "Services/Levels/LevelsConfigService.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/testing/LogCapture.h"
#include "src/Game/Level/LevelTestWorld.h"

namespace GRVN::Game::Level {
namespace {

// Radius of the sphere that stands in for a character when a place is tested for room.
constexpr float CHARACTER_RADIUS = 0.5f;
// Height of that sphere's centre. With the radius of 0.5 it covers heights 0.5 to 1.5, so it stays
// clear of a road at height 0.
constexpr float CHARACTER_MIDDLE = 1.0f;

std::string Describe(const glm::vec3& point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ", " + std::to_string(point.z) + ")";
}

// Each team deathmatch level, built on a headless world from its own file, beside the packaged
// configuration's level and match rows for the scene of the same name.
class TeamDeathMatchLevelsTest : public ::testing::TestWithParam<const char*> {
protected:
    TeamDeathMatchLevelsTest() {
        // Each of these services was given the ones before it, so they are initialised from the
        // bottom up.
        m_config->Initialize();
        m_processor->Initialize();
        m_levels->Initialize();
        m_matches->Initialize();
        m_level = m_world.Builder().Load(LevelFileReader(), GetParam(), m_world.world.ActiveScene());
        for (const auto& [id, level] : m_levels->Levels()) {
            // All matching rows are kept, not just the first, so that a test can tell a missing
            // row from a doubled one.
            if (level.Scene == GetParam()) {
                m_rows.push_back(level);
            }
        }
        for (const auto& [id, match] : m_matches->Matches()) {
            if (match.LevelInfo.Scene == GetParam()) {
                m_matchRows.push_back(match);
            }
        }
    }
    ~TeamDeathMatchLevelsTest() override {
        // The reverse of the start: a service is disposed of before those it was built on.
        m_matches->Dispose();
        m_levels->Dispose();
        m_processor->Dispose();
        m_config->Dispose();
    }

    // Empty when a character standing at `point` is in the street: nothing of the level within
    // `radius` of its middle and the road right below it; else what is wrong there.
    std::string StreetProblem(const glm::vec3& point, float radius = CHARACTER_RADIUS) {
        // The point's own height is ignored. A radius of 0.5 leaves the centre at 1, while a
        // radius of 1 lifts it to 1.1 so that the sphere ends 0.1 above the ground instead of
        // touching the road.
        const glm::vec3 middle(point.x, std::max(CHARACTER_MIDDLE, radius + 0.1f), point.z);
        // One collider is enough to fail the place and be named in the message; the other slots
        // are spare.
        std::array<engine::Ref<engine::physics::Collider>, 4> touched;
        if (m_world.physics->OverlapSphere(middle, radius, touched) > 0) {
            return "touches " + touched[0]->GetGameObject().Name();
        }
        engine::physics::RaycastHit ground;
        // The ray reaches as far below height 0 as it starts above it, so a road at that height is
        // well within range. The nearest hit must be a direct child of the level's road, and
        // `ground` is read only once there was a hit.
        if (!m_world.physics->Raycast(engine::math::Ray(middle, {0.0f, -1.0f, 0.0f}), 2.0f * middle.y, ground) ||
            ground.collider->GetGameObject().GetTransform().Parent() != m_level->Road().Get()) {
            return "has no road below";
        }
        return {};
    }

    void ExpectSegmentInStreets(const glm::vec3& a, const glm::vec3& b, float radius, const std::string& what) {
        // Steps are about half a unit: a segment of 10 gives 20 steps and 21 points, one of 1.2
        // gives 2 steps of 0.6. The minimum of one keeps a very short segment from dividing by
        // zero below.
        const int32_t steps = std::max(1, static_cast<int32_t>(glm::distance(a, b) / 0.5f));
        // Counting up to and including `steps` tests both ends of the segment.
        for (int32_t s = 0; s <= steps; ++s) {
            const glm::vec3 point = a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps));
            const std::string problem = StreetProblem(point, radius);
            if (!problem.empty()) {
                // The failure does not end the test, and the return limits it to one message per
                // segment, so a single run lists every bad segment.
                ADD_FAILURE() << what << " at " << Describe(point) << " " << problem;
                return;
            }
        }
    }

    // Where the team spawner puts the members of one team around a spawn point: on a ring of one
    // unit, evenly spaced, or on the point itself for a team of one.
    static std::vector<glm::vec3> MemberPositions(const glm::vec3& point, int32_t members) {
        if (members < 2) {
            return {point};
        }
        std::vector<glm::vec3> positions;
        for (int32_t m = 0; m < members; ++m) {
            // Four members stand at 0, 90, 180 and 270 degrees, which puts them one unit from the
            // point along +x, +z, -x and -z.
            const float angle = glm::radians(360.0f / static_cast<float>(members) * static_cast<float>(m));
            positions.push_back(point + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)));
        }
        return positions;
    }

    // Declared first so that it is already listening while the members below and the constructor
    // set up the level and its services.
    engine::testing::LogCapture m_logs;
    Tests::LevelTestWorld m_world;
    // These members are initialised in the order they are declared and each is built from earlier
    // ones, so the order must not change.
    std::shared_ptr<const engine::assets::Resources> m_resources = std::make_shared<const engine::assets::Resources>();
    std::shared_ptr<QModules::EventsManager::EventBus> m_bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<Services::Configs::LocalConfigService> m_loader =
        std::make_shared<Services::Configs::LocalConfigService>(m_resources);
    // The same loader is passed twice because it fills two of the configuration's roles.
    std::shared_ptr<Services::Configs::Config> m_config =
        std::make_shared<Services::Configs::Config>(m_bus, m_loader, m_loader);
    std::shared_ptr<Services::Configs::LoadConfigProcessor> m_processor =
        std::make_shared<Services::Configs::LoadConfigProcessor>(m_config, m_loader);
    // GetParam is static, so the lambda can give the scene of the running case without capturing
    // the fixture.
    std::shared_ptr<Services::Levels::LevelsConfigService> m_levels =
        std::make_shared<Services::Levels::LevelsConfigService>(m_config, m_bus,
                                                                [] { return std::string(GetParam()); });
    std::shared_ptr<Services::GameModes::TeamDeathMatch::TeamDeathMatchConfigService> m_matches =
        std::make_shared<Services::GameModes::TeamDeathMatch::TeamDeathMatchConfigService>(m_config, m_bus, m_levels);
    engine::Ref<GameLevel> m_level;
    std::vector<Services::Levels::Data::LevelInfo> m_rows;
    std::vector<Services::GameModes::TeamDeathMatch::Data::MatchInfo> m_matchRows;
};

TEST_P(TeamDeathMatchLevelsTest, BuildsTheLevelsEightPartsWithBuildingsAndItsPaths) {
    ASSERT_TRUE(m_level);
    EXPECT_EQ(m_level->GetGameObject().Name(), GetParam());
    std::vector<std::string> children;
    // Names are gathered in child order, so the comparison below fails for a part that is missing,
    // extra or out of place.
    for (engine::Transform* child : m_level->GetTransform().Children()) {
        children.push_back(child->GetGameObject().Name());
    }
    EXPECT_EQ(children, (std::vector<std::string>{"Lighting", "Road", "WalkablePaths", "BriefCaseCarrierPaths",
                                                  "Buildings", "Vehicles", "Props", "Limits"}));
    EXPECT_GE(m_level->Buildings()->Children().size(), 10u);
    for (engine::Transform* building : m_level->Buildings()->Children()) {
        EXPECT_EQ(building->GetGameObject().Layer(), k::Layers::BUILDING) << building->GetGameObject().Name();
    }
    EXPECT_FALSE(m_level->WalkableAreas().empty());
    EXPECT_FALSE(m_level->VehiclePredefinedPaths().empty());
    EXPECT_TRUE(m_logs.Lines(engine::LogLevel::Error).empty())
        << ::testing::PrintToString(m_logs.Lines(engine::LogLevel::Error));
    // Building one of these levels must not log even a warning.
    EXPECT_TRUE(m_logs.Lines(engine::LogLevel::Warning).empty());
}

// The level's row and its match are read without a complaint, and what they index exists in the
// level: the street characters' paths, the room for the traffic, a spawn list for every team.
TEST_P(TeamDeathMatchLevelsTest, HasWhatItsLevelRowAndMatchRowAskFor) {
    ASSERT_TRUE(m_level);
    // Exactly one row per scene: none would leave nothing to check and make front() invalid, and
    // two would make it unclear which one counts.
    ASSERT_EQ(m_rows.size(), 1u);
    ASSERT_EQ(m_matchRows.size(), 1u);
    const Services::Levels::Data::LevelInfo& row = m_rows.front();
    const auto walkable = static_cast<int32_t>(m_level->WalkableAreas().size());
    // A copy, so that the quotas of the police can be added and both kinds go through the same
    // checks.
    std::vector<Services::Levels::Data::WalkableAreaInfo> quotas = row.CiviliansWalkableAreas;
    quotas.insert(quotas.end(), row.PoliceWalkableAreas.begin(), row.PoliceWalkableAreas.end());
    ASSERT_FALSE(quotas.empty());
    for (const Services::Levels::Data::WalkableAreaInfo& quota : quotas) {
        // PathID is used as an index into the level's walkable areas: with three areas, 0 to 2 are
        // valid.
        EXPECT_GE(quota.PathID, 0);
        EXPECT_LT(quota.PathID, walkable);
    }
    int32_t vehicleRoom = 0;
    for (const engine::Ref<Paths::PredefinedPath>& path : m_level->VehiclePredefinedPaths()) {
        // The traffic spawns at key points, never at an open path's last one.
        const auto spawnPoints = static_cast<int32_t>(path->KeyPoints().size()) - (path->Loop() ? 0 : 1);
        // A path has room for its maximum or its spawn points, whichever is less. An open path of
        // four keys and a maximum of 5 adds min(5, 3) = 3, and a negative maximum adds nothing.
        vehicleRoom += std::min(std::max(path->MaxVehiclesInPath(), 0), spawnPoints);
    }
    EXPECT_GE(row.VehiclesAmount, 1);
    EXPECT_GE(vehicleRoom, row.VehiclesAmount);

    const Services::GameModes::TeamDeathMatch::Data::MatchInfo& match = m_matchRows.front();
    EXPECT_GE(match.NumberOfTeams, 2);
    // More lists than teams are fine, but fewer would make the loop read past the end.
    ASSERT_GE(static_cast<int32_t>(match.TeamsSpawnPositions.size()), match.NumberOfTeams);
    for (int32_t team = 0; team < match.NumberOfTeams; ++team) {
        EXPECT_FALSE(match.TeamsSpawnPositions[static_cast<std::size_t>(team)].empty()) << "team " << team;
    }
    EXPECT_TRUE(m_logs.Lines(engine::LogLevel::Error).empty())
        << ::testing::PrintToString(m_logs.Lines(engine::LogLevel::Error));
}

// Every team member's first place (the spawn points with the spawner's ring around them), every
// crate and medkit is in the streets and on the level's navigation mesh, so the bots can set out
// from each and reach the others.
TEST_P(TeamDeathMatchLevelsTest, EveryTeamMemberCrateAndMedkitStandsInTheStreetsOnTheNavigationMesh) {
    ASSERT_TRUE(m_level);
    ASSERT_EQ(m_rows.size(), 1u);
    ASSERT_EQ(m_matchRows.size(), 1u);
    // The file is read again because the mesh source is made from the file's data, not from the
    // built objects.
    const std::optional<Data::LevelFile> file = LevelFileReader().Read(GetParam());
    ASSERT_TRUE(file.has_value());
    const engine::navigation::NavMeshSource source = Navigation::LevelNavMeshSource::FromLevel(*file);
    auto navigation = std::make_shared<engine::navigation::NavigationSystem>(m_world.world.App());
    // The mesh is baked here in memory and loaded with the hash of the same source, so the test
    // does not depend on a baked file being up to date.
    navigation->SetNavMesh(
        engine::navigation::NavMesh::Load(engine::navigation::NavMeshBaker::Bake(source), source.Hash()).mesh);
    ASSERT_TRUE(navigation->CurrentNavMesh());

    const Services::GameModes::TeamDeathMatch::Data::MatchInfo& match = m_matchRows.front();
    std::vector<glm::vec3> points = m_rows.front().MedkitSpawnPositions;
    for (const Services::Levels::Data::WeaponCrateInfo& crate : m_rows.front().WeaponCrateSpawnPositions) {
        points.push_back(crate.Position);
    }
    for (const std::vector<glm::vec3>& team : match.TeamsSpawnPositions) {
        for (const glm::vec3& point : team) {
            // The members stand one unit away from the spawn point, so a point that is clear
            // itself can still put one of them into a wall.
            for (const glm::vec3& member : MemberPositions(point, match.NumberOfMembersPerTeam)) {
                points.push_back(member);
            }
        }
    }
    // The check sees a building: the middle of the first one.
    EXPECT_NE(StreetProblem(m_level->Buildings()->Children().front()->Position()), "");
    for (const glm::vec3& point : points) {
        EXPECT_EQ(StreetProblem(point), "") << Describe(point);
        engine::navigation::NavMeshHit onMesh;
        // The search distance is kept short so that a place beside the mesh is not accepted
        // because some walkable ground lies near it.
        EXPECT_TRUE(navigation->SamplePosition(point, 0.3f, onMesh)) << Describe(point);
    }
}

TEST_P(TeamDeathMatchLevelsTest, EveryWalkingAndVehiclePathRunsInTheStreets) {
    ASSERT_TRUE(m_level);
    // A copy again, so that the carrier's areas can be added and tested in the same way.
    std::vector<engine::Ref<Paths::WalkableArea>> areas = m_level->WalkableAreas();
    areas.insert(areas.end(), m_level->BriefcaseCarrierWalkableAreas().begin(),
                 m_level->BriefcaseCarrierWalkableAreas().end());
    for (const engine::Ref<Paths::WalkableArea>& area : areas) {
        const std::vector<engine::Ref<Paths::WalkingWaypoint>>& points = area->WalkingWayPoints();
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The modulo closes the path, since walkers wrap from the last waypoint to the first.
            // Three waypoints give the segments 0-1, 1-2 and 2-0, and a lone waypoint gives a
            // segment of no length that tests its own place.
            ExpectSegmentInStreets(points[i]->Position(), points[(i + 1) % points.size()]->Position(), CHARACTER_RADIUS,
                                   area->GetGameObject().Name());
        }
    }
    for (const engine::Ref<Paths::PredefinedPath>& path : m_level->VehiclePredefinedPaths()) {
        const std::vector<engine::TransformRef>& keys = path->KeyPoints();
        // A closed path needs three keys to enclose anything, an open one two to have a segment.
        // This also keeps `keys.size() - 1` from wrapping round on an empty list.
        ASSERT_GE(keys.size(), path->Loop() ? 3u : 2u) << path->GetGameObject().Name();
        // Four keys make four segments when closed and three when open, as an open path does not
        // return to its start.
        const std::size_t segments = path->Loop() ? keys.size() : keys.size() - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            // Vehicles get twice the radius of a character. The straight lines between keys are
            // tested here, not the rounded corners made from them.
            ExpectSegmentInStreets(keys[i]->Position(), keys[(i + 1) % keys.size()]->Position(), 1.0f,
                                   path->GetGameObject().Name());
        }
    }
}

// Each name serves as the level file to load and as the scene to look up in the configuration, so
// a new level needs both before it is added here.
INSTANTIATE_TEST_SUITE_P(Levels, TeamDeathMatchLevelsTest,
                         ::testing::Values("TDMMapForTeams", "TDMNeighborhoodLevel", "TDMBankLevel"));

}  // namespace
}  // namespace GRVN::Game::Level
