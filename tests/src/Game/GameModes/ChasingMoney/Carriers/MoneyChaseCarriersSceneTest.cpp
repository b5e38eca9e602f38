/*
 * Boots the whole game runtime on a simulated clock, switches to the city scene and checks that
 * the first carrier wave and its guard are standing there. The spawner is taken from the active
 * scene's own container, so the objects checked come from the bindings the scene really uses. A
 * log capture spans the runtime's life, and an error logged anywhere in it fails the test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Game/GameModes/ChasingMoney/Carriers/BotCarrier.h"
#include "Game/GameModes/ChasingMoney/Carriers/CarrierBotSpawner.h"
#include "Game/GameModes/ChasingMoney/Guards/BotGuard.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Project/GameRuntime.h"
#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ContextRegistry.h"
#include "engine/testing/LogCapture.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {
namespace {

// The game from start-up with the money chase on the city loaded in place of "Init".
TEST(MoneyChaseCarriersSceneTest, TheCitysFirstWaveComesWithTheSceneFromThePackagedTemplates) {
    // The process id in the name keeps test processes running side by side out of each other's
    // data.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("grvn-carriers-" + std::to_string(getpid()));
    // Leftovers of an earlier process with the same id would otherwise be read as saved data.
    std::filesystem::remove_all(data);
    const engine::testing::LogCapture logs;
    {
        Project::GameRuntimeOptions options;
        options.dataDirectory = data;
        options.resourcesRoot = std::filesystem::path(GRVN_CONTENT_DIR) / "Resources";
        Project::GameRuntime game(std::make_unique<engine::SimulatedClock>(), options);
        game.Start();
        game.App().Scenes().LoadScene("CMMapForTeams");
        // The scene load and the asynchronous creation of the wave must both be done by the end of
        // this run, as nothing below runs the application further.
        game.App().Run(5);
        const std::shared_ptr<engine::di::Container> scene =
            game.Contexts().SceneContainer(*game.App().Scenes().ActiveScene());
        // The cast gives null when the scene has bound another implementation, which the assertion
        // below reports.
        const auto spawner = std::dynamic_pointer_cast<CarrierBotSpawner>(
            scene->Resolve<Services::GameModes::Common::ICarrierBotSpawner>());
        ASSERT_NE(spawner, nullptr);
        // The city's wave 0: one carrier of level 1 with 100 and one guard.
        ASSERT_EQ(spawner->SpawnedCarrierBots().size(), 1u);
        const engine::Ref<engine::GameObject> carrier = spawner->SpawnedCarrierBots().at("Carrier_0");
        const engine::Ref<BotCarrier> controls = carrier->GetComponent<BotCarrier>();
        EXPECT_EQ(controls->Level(), 1);
        EXPECT_EQ(controls->MoneyAmount(), 100);
        EXPECT_EQ(carrier->GetTransform().Parent(),
                  scene->ResolveComponent<Scene::IGameSceneProviders>()->Carriers().Get());
        ASSERT_EQ(spawner->SpawnedGuardBots().size(), 1u);
        EXPECT_EQ(spawner->SpawnedGuardBots().at("Guard_0")->GetComponent<Guards::BotGuard>()->CarrierId(),
                  "Carrier_0");
    }
    // Read after the block has destroyed the runtime, so errors logged during shutdown count too.
    EXPECT_TRUE(logs.Lines(engine::LogLevel::Error).empty());
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
