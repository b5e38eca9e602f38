#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Game/Vehicles/VehicleOnPredefinedPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/LogCapture.h"
#include "src/Game/Vehicles/TrafficSceneWorld.h"

namespace GRVN::Tests {
namespace {

// The city's packaged traffic: its level's number of vehicles, made from its templates, drives
// its roads without running into each other.
TEST(CityTrafficTest, ThePackagedVehiclesDriveTheCitysRoads) {
    TrafficSceneWorld scene;
    engine::testing::LogCapture capture;
    const int32_t amount = scene.street.Levels().CurrentLevel().VehiclesAmount;
    ASSERT_GT(amount, 0);
    scene.spawner->Initialize();
    scene.street.Frame(5);
    ASSERT_EQ(scene.spawner->Vehicles().size(), static_cast<std::size_t>(amount));
    std::set<std::string> numbers;
    for (const auto& vehicle : scene.spawner->Vehicles()) {
        const std::string& name = vehicle->GetGameObject().Name();
        numbers.insert(name.substr(name.rfind('_')));
    }
    EXPECT_EQ(numbers, (std::set<std::string>{"_0", "_1"}));

    for (int32_t second = 0; second < 10; ++second) {
        scene.street.Seconds(1.0f);
        scene.spawner->CheckCarsColliding();
    }
    // Every vehicle there moved on, whether it drove round or was replaced at its road's start.
    EXPECT_EQ(scene.spawner->Vehicles().size(), static_cast<std::size_t>(amount));
    for (std::size_t i = 0; i < scene.spawner->Vehicles().size(); ++i) {
        EXPECT_GT(scene.spawner->Vehicles()[i]->CurrentSpeed(), 0.0f);
    }
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << ::testing::PrintToString(capture.Lines());
}

}  // namespace
}  // namespace GRVN::Tests
