#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "Game/Level/Paths/PredefinedPath.h"
#include "Game/Vehicles/VehicleOnPredefinedPath.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/World.h"
#include "src/Support/GlmPrinters.h"
#include "src/Support/LogLines.h"

namespace GRVN::Game::Vehicles {
namespace {

using Level::Paths::PredefinedPath;

constexpr float RADIUS = 7.5f;
constexpr float STEP = 0.25f;

// The captured warnings without the game logger's stamp.
std::vector<std::string> Warnings(const engine::testing::LogCapture& capture) {
    std::vector<std::string> messages;
    for (const std::string& line : capture.Lines(engine::LogLevel::Warning)) {
        const std::size_t stampEnd = line.find("] ");
        messages.push_back(stampEnd == std::string::npos ? line : line.substr(stampEnd + 2));
    }
    return messages;
}

// A world of one physics step per frame where a test lays a road and puts a vehicle on it.
class VehicleWorld {
public:
    VehicleWorld() { world.StepFrames(1); }

    engine::Ref<PredefinedPath> Road(const std::vector<glm::vec3>& keys, bool loop) {
        engine::Ref<engine::GameObject> object = world.CreateGameObject("Road");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            engine::Ref<engine::GameObject> key = world.CreateGameObject("Key");
            key->GetTransform().SetParent(&object->GetTransform(), false);
            key->GetTransform().SetPosition(keys[i]);
        }
        engine::Ref<PredefinedPath> path = object->AddComponent<PredefinedPath>();
        path->SetLoop(loop);
        path->SetMaxVehiclesInPath(1);
        path->UpgradeReferences();
        return path;
    }

    // A vehicle made at key point `key` with heading `yaw`, as the factory makes it, not yet
    // configured.
    engine::Ref<VehicleOnPredefinedPath> Vehicle(const engine::Ref<PredefinedPath>& path, std::size_t key, float yaw) {
        engine::Ref<engine::GameObject> object = world.CreateGameObject("Car_0");
        object->GetTransform().SetPosition(path->KeyPoints()[key]->Position());
        engine::Ref<VehicleOnPredefinedPath> vehicle = object->AddComponent<VehicleOnPredefinedPath>();
        vehicle->SetPath(path);
        vehicle->SetSpawnKeyPoint(path->KeyPoints()[key]);
        vehicle->SetSpawnOrientation(engine::math::YawRotation(yaw));
        return vehicle;
    }

    engine::testing::World world{engine::physics::PhysicsWorld::FIXED_DELTA};
};

struct AlignmentCase {
    const char* name;
    std::vector<glm::vec3> keys;
    bool loop;
    std::size_t spawnKey;
    float spawnYaw;
    // The path point it starts at, and how many times it widened the tolerance.
    int32_t pointIndex;
    int32_t retries;
    float headingYaw;
};

const float ONE_DEGREE_X = 50.0f * std::sin(glm::radians(1.0f));
const float ONE_DEGREE_Z = 50.0f * std::cos(glm::radians(1.0f));

const std::vector<AlignmentCase> ALIGNMENT_CASES = {
    // The first path point itself, same heading, distance 0.
    {"OpenPathsFirstKeyTowardTheSecond", {{0, 0, 0}, {0, 0, 40}, {40, 0, 40}}, false, 0, 0.0f, 0, 0, 0.0f},
    // The nearest straight point leaving about west (yaw 270): the end of the corner at the
    // spawn key, 5 before it; each corner is 5 points with a step of a quarter.
    {"ClosedPathNearestStraightPointWithTheHeading",
     {{0, 0, 0}, {40, 0, 0}, {40, 0, 40}, {0, 0, 40}},
     true,
     2,
     270.0f,
     9,
     0,
     270.0f},
    // 359 is not within 7.5 of 1: no wrap at a full turn. The tolerance grows by 10 per retry
    // until 187.5 takes in the way back, yaw 181, from the far end. It is placed there facing
    // the point after it, the first, where it was made: no heading, so unturned.
    {"Yaw359AgainstAPathHeadingYaw1", {{0, 0, 0}, {ONE_DEGREE_X, 0, ONE_DEGREE_Z}}, false, 0, 359.0f, 1, 18, 0.0f},
};

class SpawnAlignmentTest : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(SpawnAlignmentTest, StartsAtTheNearestStraightPointHeadedWithinTheTolerance) {
    const AlignmentCase& test = GetParam();
    VehicleWorld scene;
    engine::Ref<PredefinedPath> path = scene.Road(test.keys, test.loop);
    engine::Ref<VehicleOnPredefinedPath> vehicle = scene.Vehicle(path, test.spawnKey, test.spawnYaw);
    engine::testing::LogCapture capture;
    ASSERT_TRUE(vehicle->Configure(10.0f, 4.0f, 6.0f, RADIUS, STEP));

    const PredefinedPath::PathPoints& points = *vehicle->PathPoints();
    const auto expected = static_cast<std::size_t>(test.pointIndex);
    EXPECT_EQ(vehicle->PointIndex(), test.pointIndex);
    EXPECT_EQ(vehicle->GetTransform().Position(), points[expected].position);
    EXPECT_NEAR(VehicleOnPredefinedPath::YawDegrees(vehicle->GetTransform().Rotation()), test.headingYaw, 0.01f);
    EXPECT_FLOAT_EQ(vehicle->SpawnOrientationTolerance(), RADIUS + 10.0f * static_cast<float>(test.retries));
    if (!GRVNLogger::LogsEnabled()) {
        return;
    }
    const std::vector<std::string> warnings = Warnings(capture);
    ASSERT_EQ(warnings.size(), static_cast<std::size_t>(test.retries));
    if (test.retries > 0) {
        EXPECT_EQ(warnings.front(),
                  "[VehicleOnPredefinedPath] Retrying to spawn vehicle [Car_0] in Path=Road, SpawnKeyPoint=P0, "
                  "before=7.5, now=17.5");
        EXPECT_EQ(warnings.back(),
                  "[VehicleOnPredefinedPath] Retrying to spawn vehicle [Car_0] in Path=Road, SpawnKeyPoint=P0, "
                  "before=177.5, now=187.5");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnAlignmentTest, ::testing::ValuesIn(ALIGNMENT_CASES),
                         [](const ::testing::TestParamInfo<AlignmentCase>& testInfo) { return testInfo.param.name; });

// Every point of a road whose keys lie on one another heads nowhere: the retries stop at a full
// turn and the vehicle is refused, never moving.
TEST(VehicleOnPredefinedPathTest, ARoadWithNoHeadingStopsRetryingAtAFullTurnAndRefusesTheVehicle) {
    VehicleWorld scene;
    engine::Ref<PredefinedPath> path = scene.Road({{5, 0, 5}, {5, 0, 5}, {5, 0, 5}}, true);
    engine::Ref<VehicleOnPredefinedPath> vehicle = scene.Vehicle(path, 0, 0.0f);
    engine::testing::LogCapture capture;
    EXPECT_FALSE(vehicle->Configure(10.0f, 4.0f, 6.0f, RADIUS, STEP));
    scene.world.StepFrames(10);
    EXPECT_EQ(vehicle->GetTransform().Position(), glm::vec3(5, 0, 5));
    EXPECT_FLOAT_EQ(vehicle->CurrentSpeed(), 0.0f);
    if (GRVNLogger::LogsEnabled()) {
        // From 7.5 to 367.5.
        EXPECT_EQ(Warnings(capture).size(), 36u);
    }
    Tests::ExpectErrors(capture, {"[VehicleOnPredefinedPath] No heading for vehicle [Car_0] in Path=Road, "
                                  "SpawnKeyPoint=P0: not spawned"});
}

TEST(VehicleOnPredefinedPathTest, AcceleratesFromRestToItsSpeedAlongTheRoad) {
    VehicleWorld scene;
    engine::Ref<PredefinedPath> path = scene.Road({{0, 0, 0}, {0, 0, 100}}, false);
    engine::Ref<VehicleOnPredefinedPath> vehicle = scene.Vehicle(path, 0, 0.0f);
    ASSERT_TRUE(vehicle->Configure(10.0f, 4.0f, 6.0f, RADIUS, STEP));
    scene.world.StepFrames(50);
    // 4 per second for one second, moved after each rise: 0.02 x 0.08 x (1 + ... + 50).
    EXPECT_NEAR(vehicle->CurrentSpeed(), 4.0f, 1e-4f);
    EXPECT_NEAR(vehicle->GetTransform().Position().z, 2.04f, 1e-3f);
    scene.world.StepFrames(100);
    EXPECT_FLOAT_EQ(vehicle->CurrentSpeed(), 10.0f);
    EXPECT_FLOAT_EQ(vehicle->GetTransform().Position().x, 0.0f);
}

// At full speed a step spans several points of a tightly sampled corner; it ends at the open
// road's last point and says so on every step from then on.
TEST(VehicleOnPredefinedPathTest, PassesEveryPointAStepReachesAndStopsAtTheEndOfAnOpenRoad) {
    VehicleWorld scene;
    engine::Ref<PredefinedPath> path = scene.Road({{0, 0, 0}, {0, 0, 20}, {20, 0, 20}}, false);
    engine::Ref<VehicleOnPredefinedPath> vehicle = scene.Vehicle(path, 0, 0.0f);
    ASSERT_TRUE(vehicle->Configure(30.0f, 1000.0f, 6.0f, RADIUS, 0.01f));
    int32_t reached = 0;
    vehicle->ReachedLastPoint().Add(
        VehicleOnPredefinedPath::ReachedLastPointCallback([&](VehicleOnPredefinedPath& arrived) {
            EXPECT_EQ(&arrived, vehicle.Get());
            ++reached;
        }));
    glm::vec3 previous = vehicle->GetTransform().Position();
    int32_t stepsOnTheCorner = 0;
    for (int32_t frame = 0; frame < 100 && reached == 0; ++frame) {
        const int32_t before = vehicle->PointIndex();
        scene.world.StepFrames(1);
        const glm::vec3 now = vehicle->GetTransform().Position();
        if (frame > 2 && vehicle->PointIndex() - before > 1) {
            ++stepsOnTheCorner;
            // The chords of a corner are a little shorter than the arc driven.
            EXPECT_NEAR(glm::distance(previous, now), 30.0f * 0.02f, 0.05f);
        }
        previous = now;
    }
    EXPECT_GT(stepsOnTheCorner, 0);
    ASSERT_EQ(reached, 1);
    EXPECT_EQ(vehicle->GetTransform().Position(), glm::vec3(20, 0, 20));
    EXPECT_EQ(vehicle->PointIndex(), static_cast<int32_t>(vehicle->PathPoints()->size()) - 1);
    scene.world.StepFrames(2);
    EXPECT_EQ(reached, 3);
}

// A closed road shorter than one step: the step goes round it once at most and stops.
TEST(VehicleOnPredefinedPathTest, AClosedRoadShorterThanAStepIsDrivenRoundOnceAStepAtMost) {
    VehicleWorld scene;
    engine::Ref<PredefinedPath> path = scene.Road({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, true);
    engine::Ref<VehicleOnPredefinedPath> vehicle = scene.Vehicle(path, 0, 0.0f);
    ASSERT_TRUE(vehicle->Configure(500.0f, 100000.0f, 6.0f, RADIUS, STEP));
    scene.world.StepFrames(5);
    const auto& points = *vehicle->PathPoints();
    EXPECT_EQ(vehicle->GetTransform().Position(), points[static_cast<std::size_t>(vehicle->PointIndex())].position);
}

}  // namespace
}  // namespace GRVN::Game::Vehicles
