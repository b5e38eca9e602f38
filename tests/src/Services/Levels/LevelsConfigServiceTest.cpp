/*
 * Tests how levels rows of the configuration become LevelInfo entries and how the current level
 * follows the active scene. The fixture wraps hand-made ConfigData in a LoadedConfig, builds the
 * service on that object's configuration and bus, and stands in for the scene manager with a plain
 * string. Loading errors are compared as whole log lines, so a test also fails on an extra line.
 * The last two tests drop the string and take the scene name from a real SceneManager, one of them
 * through a full scene load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Level/Events/LevelInitializedEvent.h"
#include "Services/Levels/LevelsConfigService.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/World.h"
#include "src/Support/ConfigRows.h"
#include "src/Support/GlmPrinters.h"
#include "src/Support/LoadedConfig.h"
#include "src/Support/LogLines.h"

namespace GRVN::Services::Levels {
namespace {

using Data::LevelInfo;
using Game::Level::Events::LevelInitializedEvent;
using QModules::GameConfiguration::ConfigLoader::ConfigData;
using Tests::AddRow;

// Owns what the service under test leans on, so the tests themselves need to keep just the
// service. GoogleTest creates a new fixture for each test, and no configuration or scene name
// carries over.
class LevelsConfigServiceTest : public ::testing::Test {
protected:
    // Takes the rows by value, since LoadedConfig takes them over; callers move their data in. The
    // service comes back already initialized, so whatever loading logs has been logged by the time
    // this returns.
    std::unique_ptr<LevelsConfigService> MakeService(ConfigData data) {
        m_config = std::make_unique<Tests::LoadedConfig>(std::move(data));
        // The lambda reads m_activeScene each time the service asks, so a later change to the
        // member is seen without rebuilding the service. It captures the fixture, which outlives
        // the services held as locals in the test bodies.
        auto service =
            std::make_unique<LevelsConfigService>(m_config->Config(), m_config->bus, [this] { return m_activeScene; });
        service->Initialize();
        return service;
    }

    // Stands in for a scene change. The name has to be set before the event is sent: the event
    // carries no scene, and the service looks the name up through its callback while handling it.
    void EnterScene(const std::string& name) {
        m_activeScene = name;
        m_config->bus->Send(LevelInitializedEvent{});
    }

    // Stays empty until the first EnterScene.
    std::string m_activeScene;
    // Holds both the configuration and the bus. It is a member rather than a local of MakeService
    // because tests go on sending events after that method has returned.
    std::unique_ptr<Tests::LoadedConfig> m_config;
};

// The city row fills each field with valid text, while the port row has one broken field and
// leaves several unset. Comparing city as a whole shows that port's error does not spill into
// another row.
TEST_F(LevelsConfigServiceTest, BuildsOneLevelPerRowInTabOrderAndABadFieldEmptiesOnlyThatField) {
    ConfigData data = Tests::MinimalConfigData();
    auto& city = AddRow(data.levels, "city");
    city.scene = "CityScene";
    city.playerSpawnPosition = "[[[1,0,2],[3,0,4]],[[5,0,6]]]";
    city.civiliansAmount = R"([{"pathID":0,"amount":4},{"pathID":1,"amount":2}])";
    city.civiliansRespawnAmount = 2;
    city.policeAmount = R"([{"pathID":1,"amount":1}])";
    // The outer position gives the police level, counted from 1: the first list becomes level 1
    // with 2 on path 0, the second becomes level 2 with 3 on path 0 and 1 on path 1.
    city.policeByLevel = R"([[{"pathID":0,"amount":2}],[{"pathID":0,"amount":3},{"pathID":1,"amount":1}]])";
    city.policeRespawnAmount = 1;
    city.weaponCrates = R"([["rifle",[1,0,1]],["grenade",[2,0,2]]])";
    city.medkits = "[[0,0,5]]";
    city.vehiclesAmount = 3;
    city.vehiclesAvailable = {"sedan", "van"};
    // The second wave has no carriers and must still be kept as an empty wave, so that later waves
    // would not move up a place.
    city.carrierWaves = R"([[{"MoneyAmount":100,"Guards":2,"BriefcaseLevel":1,"PathID":0}],[]])";
    auto& port = AddRow(data.levels, "port");
    port.scene = "PortScene";
    port.playerSpawnPosition = "[[[9,0,9]]]";
    // The second crate's position has two numbers instead of three. The first crate is still kept,
    // and the error names the place as [1][1]: second crate, second item.
    port.weaponCrates = R"([["grenade",[1,0,1]],["grenade",[2,0]]])";

    // Has to exist before MakeService, because the rows are parsed and their errors logged inside
    // that call.
    engine::testing::LogCapture capture;
    const auto service = MakeService(std::move(data));

    ASSERT_EQ(service->Levels().size(), 2U);
    EXPECT_EQ(service->Levels().begin()->first, "city");
    EXPECT_EQ(service->Levels().at("city"),
              (LevelInfo{
                  .Id = "city",
                  .Scene = "CityScene",
                  .PlayerSpawnPosition = {{{1, 0, 2}, {3, 0, 4}}, {{5, 0, 6}}},
                  .CiviliansWalkableAreas = {{0, 4}, {1, 2}},
                  .CiviliansRespawnAmount = 2,
                  .PoliceWalkableAreas = {{1, 1}},
                  .PoliceWalkableAreasByLevel = {{1, {{0, 2}}}, {2, {{0, 3}, {1, 1}}}},
                  .PoliceRespawnAmount = 1,
                  .WeaponCrateSpawnPositions = {{"rifle", {1, 0, 1}}, {"grenade", {2, 0, 2}}},
                  .MedkitSpawnPositions = {{0, 0, 5}},
                  .VehiclesAmount = 3,
                  .VehiclesAvailable = {"sedan", "van"},
                  .CarrierWaves = {{{{100, 2, 1, 0}}}, {}},
              }));
    const LevelInfo& portLevel = service->Levels().at("port");
    EXPECT_EQ(portLevel.PlayerSpawnPosition, (Data::SpawnPointLists{{{9, 0, 9}}}));
    EXPECT_EQ(portLevel.WeaponCrateSpawnPositions, (std::vector<Data::WeaponCrateInfo>{{"grenade", {1, 0, 1}}}));
    EXPECT_TRUE(portLevel.CiviliansWalkableAreas.empty());
    EXPECT_TRUE(portLevel.CarrierWaves.empty());
    Tests::ExpectErrors(capture, {"Error parsing weapon crates JSON: [1][1]: expected at least three numbers, got 2"});
}

TEST_F(LevelsConfigServiceTest, SkipsARowWithoutAnIdAndASecondRowWithTheSameId) {
    ConfigData data = Tests::MinimalConfigData();
    AddRow(data.levels, "nameless", "").scene = "A";
    // The last argument sets the id apart from the row's own name, which lets two separate rows
    // share the id twin. The earlier row wins, so the scene must be B and not C.
    AddRow(data.levels, "first", "twin").scene = "B";
    AddRow(data.levels, "second", "twin").scene = "C";

    engine::testing::LogCapture capture;
    const auto service = MakeService(std::move(data));

    ASSERT_EQ(service->Levels().size(), 1U);
    EXPECT_EQ(service->Levels().at("twin").Scene, "B");
    Tests::ExpectErrors(capture,
                        {"[LevelsConfigService] LoadConfigData: skipped a levels row without an id",
                         "[LevelsConfigService] LoadConfigData: skipped a second levels row with the id twin"});
}

TEST_F(LevelsConfigServiceTest, CurrentLevelIsTheFirstLevelOfTheActiveSceneAndStaysOnAnUnknownScene) {
    ConfigData data = Tests::MinimalConfigData();
    AddRow(data.levels, "city").scene = "CityScene";
    AddRow(data.levels, "city_night").scene = "CityScene";
    AddRow(data.levels, "port").scene = "PortScene";
    const auto service = MakeService(std::move(data));
    // Loading levels does not choose one: until the first event the current level is a default
    // LevelInfo.
    EXPECT_EQ(service->CurrentLevel(), LevelInfo{});

    // Both city and city_night have this scene, and the one that comes first among the rows is
    // taken.
    EnterScene("CityScene");
    EXPECT_EQ(service->CurrentLevel().Id, "city");
    EnterScene("PortScene");
    EXPECT_EQ(service->CurrentLevel().Id, "port");

    // Started this late so that it holds just what the unknown scene causes. Lobby matches no row,
    // so the port level chosen before stays current and one error is logged.
    engine::testing::LogCapture capture;
    EnterScene("Lobby");
    EXPECT_EQ(service->CurrentLevel().Id, "port");
    Tests::ExpectErrors(capture, {"[LevelsConfigService] OnLevelInitialized: no level has the scene Lobby"});
}

TEST_F(LevelsConfigServiceTest, DisposeEmptiesTheLevelsAndStopsFollowingTheScene) {
    ConfigData data = Tests::MinimalConfigData();
    AddRow(data.levels, "city").scene = "CityScene";
    const auto service = MakeService(std::move(data));
    service->Dispose();

    EXPECT_TRUE(service->Levels().empty());
    // The name and the event would have selected city before Dispose. An Id without a value shows
    // that the event no longer has an effect.
    EnterScene("CityScene");
    EXPECT_FALSE(service->CurrentLevel().Id.has_value());
}

// Through a real load: the level announced while its scene is built and set up is found by
// the scene's name, since the new scene is already the active one.
TEST_F(LevelsConfigServiceTest, ALevelInitializedWhileItsSceneLoadsIsTheCurrentLevel) {
    engine::testing::World world;
    engine::SceneManager& scenes = world.App().Scenes();
    ConfigData data = Tests::MinimalConfigData();
    AddRow(data.levels, "city").scene = "CityScene";
    m_config = std::make_unique<Tests::LoadedConfig>(std::move(data));
    // Built by hand instead of with MakeService, because the scene name must come from the scene
    // manager here and not from m_activeScene.
    LevelsConfigService service(m_config->Config(), m_config->bus, LevelsConfigService::ActiveSceneNameOf(scenes));
    service.Initialize();
    std::string nameWhileSettingUp;
    // The event is sent from inside the scene's builder, the earliest moment in this test at which
    // the service has to find the right name.
    scenes.RegisterScene("CityScene", [this](engine::Scene&) { m_config->bus->Send(LevelInitializedEvent{}); });
    // Records the name at a second moment, once the scene is built. The string is written through
    // a reference and checked after LoadScene has returned.
    scenes.SceneBuilt.Add(
        [&](engine::Scene&) { nameWhileSettingUp = LevelsConfigService::ActiveSceneNameOf(scenes)(); });

    scenes.LoadScene("CityScene");

    EXPECT_EQ(nameWhileSettingUp, "CityScene");
    EXPECT_EQ(service.CurrentLevel().Id, "city");
    service.Dispose();
}

// No scene is loaded here: the name comes from the scene the test world already has active when it
// is created.
TEST(LevelsConfigServiceActiveSceneTest, TheSceneManagersActiveSceneNamesTheLevel) {
    engine::testing::World world;
    const auto activeSceneName = LevelsConfigService::ActiveSceneNameOf(world.App().Scenes());
    EXPECT_EQ(activeSceneName(), "TestScene");
}

}  // namespace
}  // namespace GRVN::Services::Levels
