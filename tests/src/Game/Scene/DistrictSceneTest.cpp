/*
 * Runs the real game runtime headlessly on a simulated clock, with the "Map" scene loaded, and
 * checks what the scene's container holds and what has happened in it. The fixture starts the
 * game, subscribes to the match-ready event, loads the scene and runs it briefly before a test
 * body begins. One test compares the order of the scene's initializables; the other looks at the
 * player, bots, crates, stored progress and error log after a longer run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Game/Characters/Main/LocalCharacterControls.h"
#include "Game/Characters/NPC/Spawner/BotSpawner.h"
#include "Game/Crates/CrateSpawner.h"
#include "Game/GameModes/District/DistrictController.h"
#include "Game/GameModes/District/MainCharactersSpawner.h"
#include "Game/Level/GameLevel.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Game/Scene/GameController.h"
#include "Game/Vehicles/VehiclesSpawner.h"
#include "Project/GameRuntime.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/MetaProgress/IMetaProgressService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/di/Container.h"
#include "engine/di/ContextRegistry.h"
#include "engine/di/IInitializable.h"
#include "engine/testing/LogCapture.h"
#include "src/Support/GlmPrinters.h"

namespace {

using GRVN::Game::Scene::Events::GameMatchReadyEvent;

// The game from start-up with the district ("Map") loaded in place of "Init", on the simulated
// clock, its stored settings in a directory of the test's own.
class DistrictSceneTest : public ::testing::Test {
protected:
    DistrictSceneTest() {
        // Removes what an earlier run under the same path may have left, since stored progress
        // would change the games-played count.
        std::filesystem::remove_all(m_data);
        GRVN::Project::GameRuntimeOptions options;
        options.dataDirectory = m_data;
        options.resourcesRoot = std::filesystem::path(GRVN_CONTENT_DIR) / "Resources";
        game = std::make_unique<GRVN::Project::GameRuntime>(std::make_unique<engine::SimulatedClock>(), options);
        game->Start();
        bus = game->Contexts().ProjectContainer()->Resolve<QModules::EventsManager::IEventBus>();
        // Subscribed before the scene loads, so an announcement made during loading is counted
        // too.
        bus->AddListener<GameMatchReadyEvent>(QModules::EventsManager::IEventBus::Callback<GameMatchReadyEvent>(
            [this](const GameMatchReadyEvent&) { ++matchReadyEvents; }));
        game->App().Scenes().LoadScene("Map");
        game->App().Run(3);
    }
    ~DistrictSceneTest() override {
        // The game goes first, so its data directory is not deleted while it is still running.
        game.reset();
        std::filesystem::remove_all(m_data);
    }

    // Looks up the active scene on each call, so it is valid only once "Map" is loaded.
    std::shared_ptr<engine::di::Container> Scene() {
        return game->Contexts().SceneContainer(*game->App().Scenes().ActiveScene());
    }

    // The process id keeps test processes running at the same time out of each other's
    // directories.
    const std::filesystem::path m_data =
        std::filesystem::temp_directory_path() / ("grvn-district-" + std::to_string(getpid()));
    // Declared before the game, so it is already capturing when the constructor starts the
    // runtime.
    engine::testing::LogCapture logs;
    std::unique_ptr<GRVN::Project::GameRuntime> game;
    std::shared_ptr<QModules::EventsManager::IEventBus> bus;
    int32_t matchReadyEvents = 0;
};

TEST_F(DistrictSceneTest, TheSceneServicesInitialiseInTheInstallersOrder) {
    ASSERT_EQ(game->App().Scenes().ActiveScene()->Name(), "Map");
    std::vector<std::type_index> order;
    for (const auto& initializable : Scene()->ResolveAllLocal<engine::di::IInitializable>()) {
        // typeid on the dereferenced object yields its concrete class, not the interface it was
        // resolved by.
        order.emplace_back(typeid(*initializable.Lock()));
    }
    // Gives the position of a type in the list, or order.size() when it is absent.
    const auto at = [&order](const std::type_index& type) {
        return std::find(order.begin(), order.end(), type) - order.begin();
    };
    using namespace GRVN::Game;
    const std::vector<std::type_index> expected{
        typeid(Level::GameLevel),
        typeid(Crates::CrateSpawner),
        typeid(Vehicles::VehiclesSpawner),
        typeid(Characters::NPC::Spawner::BotSpawner),
        typeid(GameModes::District::MainCharactersSpawner),
        typeid(GameModes::District::DistrictController),
        typeid(Scene::GameController),
    };
    // Comparing neighbours is enough to prove the whole sequence, and other services may sit
    // between them: positions 0, 2 and 5 pass. A missing type gets order.size(), which fails the
    // assertion and ends the test.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_LT(at(expected[i]), static_cast<std::ptrdiff_t>(order.size())) << expected[i].name();
        if (i > 0) {
            EXPECT_LT(at(expected[i - 1]), at(expected[i])) << expected[i].name();
        }
    }
}

TEST_F(DistrictSceneTest, OpensWithTheLocalPlayerAloneTheStreetLifeAndTheCratesAndAnnouncesTheMatchOnce) {
    auto spawner = Scene()->Resolve<GRVN::Game::GameModes::District::MainCharactersSpawner>();
    ASSERT_TRUE(spawner->Player());
    // The district's level row has one spawn point.
    EXPECT_EQ(spawner->Player()->GetTransform().Position().x, -16.2f);
    EXPECT_EQ(spawner->Player()->GetTransform().Position().z, -12.0f);
    EXPECT_TRUE(spawner->Player()->GetComponent<GRVN::Game::Characters::Main::LocalCharacterControls>());

    // The longer run gives a repeated announcement time to show up; the count must still be 1.
    game->App().Run(60);
    EXPECT_EQ(matchReadyEvents, 1);
    EXPECT_TRUE(Scene()->Resolve<GRVN::Game::Scene::GameController>()->IsMatchReady());
    EXPECT_EQ(game->Contexts()
                  .ProjectContainer()
                  ->Resolve<GRVN::Services::MetaProgress::IMetaProgressService>()
                  ->GetGamesPlayed(),
              1);
    EXPECT_FALSE(Scene()->Resolve<GRVN::Game::Characters::NPC::Spawner::BotSpawner>()->SpawnedBots().empty());
    auto crates = Scene()->Resolve<GRVN::Game::Crates::CrateSpawner>();
    EXPECT_TRUE(crates->InitialCratesSpawned());
    EXPECT_FALSE(crates->SpawnedCrates().empty());
    // Covers errors logged since the fixture was built, start-up included, and prints them on
    // failure.
    EXPECT_TRUE(logs.Lines(engine::LogLevel::Error).empty())
        << ::testing::PrintToString(logs.Lines(engine::LogLevel::Error));
}

}  // namespace
