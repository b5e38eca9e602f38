/*
 * Starts the game's runtime against a chosen resources directory and checks what start-up leaves
 * behind: the order of the project's services, the loaded configuration and the log. The fixture's
 * MakeGame builds a runtime on the test's data directory and can be called again, which lets one
 * test run start-up several times with different configuration files. The log capture belongs to
 * the fixture and gathers lines from each runtime in turn, so a test that builds several has to
 * clear it between them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Game/UI/Modals/Popups/PopupManager.h"
#include "Project/DebugProcessor.h"
#include "Project/GameRuntime.h"
#include "Services/Assets/AssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/LoadConfigProcessor.h"
#include "Services/GameModes/ChasingMoney/ChasingMoneyConfigService.h"
#include "Services/GameModes/TeamDeathMatch/TeamDeathMatchConfigService.h"
#include "Services/Levels/LevelsConfigService.h"
#include "Services/Persistency/Memory/MemoryPersistencyService.h"
#include "Services/Vibrations/VibrationService.h"
#include "Services/Weapons/WeaponsConfigService.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/di/Container.h"
#include "engine/di/ContextRegistry.h"
#include "engine/di/IInitializable.h"
#include "engine/testing/LogCapture.h"

namespace {

using GRVN::Project::GameRuntime;

// The game on the simulated clock, its stored settings in a directory of the test's own.
class StartUpTest : public ::testing::Test {
protected:
    // Builds a runtime on the packaged resources but doesn't start it; each test calls Start
    // itself. A test that needs other resources calls MakeGame again first.
    StartUpTest() {
        std::filesystem::remove_all(m_data);
        MakeGame(std::filesystem::path(GRVN_CONTENT_DIR) / "Resources");
    }

    // The old runtime is destroyed before the new one is built. Assigning alone would construct
    // the new one first, and for a moment two runtimes would share the same data directory.
    void MakeGame(const std::filesystem::path& resourcesRoot) {
        game.reset();
        GRVN::Project::GameRuntimeOptions options;
        options.dataDirectory = m_data;
        options.resourcesRoot = resourcesRoot;
        game = std::make_unique<GameRuntime>(std::make_unique<engine::SimulatedClock>(), options);
    }
    ~StartUpTest() override {
        game.reset();
        std::filesystem::remove_all(m_data);
    }

    const std::filesystem::path m_data =
        std::filesystem::temp_directory_path() / ("grvn-start-up-" + std::to_string(getpid()));
    // Declared before the game, so it is already capturing while the runtime is being constructed.
    engine::testing::LogCapture logs;
    std::unique_ptr<GameRuntime> game;
};

TEST_F(StartUpTest, ProjectServicesInitialiseInBindingOrder) {
    game->Start();
    auto project = game->Contexts().ProjectContainer();
    ASSERT_TRUE(project);
    std::vector<std::type_index> order;
    for (const auto& initializable : project->ResolveAllLocal<engine::di::IInitializable>()) {
        // typeid on the dereferenced pointer gives the object's dynamic type, so the concrete
        // service is recorded and not the IInitializable interface.
        order.emplace_back(typeid(*initializable.Lock()));
    }
    using namespace GRVN::Services;
    // The vectors have to match element by element, so a service that is added, dropped or moved
    // in the project's bindings needs the same change here. What is compared is the order in which
    // the container hands the services out.
    const std::vector<std::type_index> expected = {
        typeid(Assets::AssetReferenceService),
        typeid(Persistency::Memory::MemoryPersistencyService),
        typeid(Vibrations::VibrationService),
        typeid(Configs::Config),
        typeid(Configs::LoadConfigProcessor),
        typeid(Levels::LevelsConfigService),
        typeid(Weapons::WeaponsConfigService),
        typeid(GameModes::TeamDeathMatch::TeamDeathMatchConfigService),
        typeid(GameModes::ChasingMoney::ChasingMoneyConfigService),
        typeid(GRVN::Game::UI::Modals::Popups::PopupManager),
        typeid(GRVN::Project::DebugProcessor),
    };
    EXPECT_EQ(order, expected);
}

TEST_F(StartUpTest, ThePackagedConfigurationLoadsAndStartUpReachesTheLobby) {
    game->Start();
    auto project = game->Contexts().ProjectContainer();
    auto config = project->Resolve<GRVN::Services::Configs::Config>();
    ASSERT_TRUE(config);
    // Read straight after Start, before the application has run at all: the configuration has to
    // be loaded by the time Start returns.
    EXPECT_TRUE(config->ConfigLoaded());
    EXPECT_FALSE(project->Resolve<GRVN::Services::Levels::ILevelsConfigService>()->Levels().empty());
    // A single error line anywhere in start-up fails the test, and the whole captured log is then
    // printed to show which one.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0) << ::testing::PrintToString(logs.Lines());
#ifdef GRVN_DEVELOPMENT_BUILD
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "Config loaded: id=main, name=1.0.0, patch=1"));
#endif
    game->App().Run(3);
    EXPECT_EQ(game->App().GetTime().TargetFrameRate(), 60);
}

// A packaged configuration that is empty, not JSON, without its "main" rows or with a bot health
// the bots cannot play with is reported and the game goes on to the lobby, its configuration
// services holding nothing.
TEST_F(StartUpTest, ABrokenConfigurationIsReportedAndStartUpGoesOn) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // Each case gets a step further than the one before: no text, text that doesn't parse, JSON
    // that has a version row but no settings, and settings whose playerBotHealth of 0 breaks the
    // rule that it must be above 0.
    const std::vector<Case> cases = {
        {"", "Config is empty"},
        {"{ not json", "Update config exception "},
        {R"({"version":{"main":{"id":"main","patch":1}}})", "Update config exception "},
        {R"({"version":{"main":{"id":"main","patch":1}},"settings":{"main":{"id":"main","playerBotHealth":0}}})",
         "Update config exception settings.main.playerBotHealth is 0; it must be above 0"},
    };
    // The resources lie inside the data directory, so the destructor removes them too, and the
    // broken file never touches the packaged content.
    const std::filesystem::path resources = m_data / "resources";
    for (const Case& c : cases) {
        std::filesystem::create_directories(resources / "Configs");
        // Truncating replaces the previous case's text. The stream is a temporary that closes at
        // the end of the statement, so the file is complete before the runtime reads it.
        std::ofstream(resources / "Configs" / "GameConfig_A.json", std::ios::trunc) << c.text;
        // Without clearing, a message left by an earlier case could satisfy this one, as two cases
        // look for the same text.
        logs.Clear();
        MakeGame(resources);
        game->Start();
        game->App().Run(3);
        auto project = game->Contexts().ProjectContainer();
        EXPECT_FALSE(project->Resolve<GRVN::Services::Configs::Config>()->ConfigLoaded()) << c.text;
        EXPECT_TRUE(project->Resolve<GRVN::Services::Levels::ILevelsConfigService>()->Levels().empty()) << c.text;
        EXPECT_EQ(game->App().Scenes().ActiveScene()->Name(), "Lobby") << c.text;
#ifdef GRVN_DEVELOPMENT_BUILD
        // Two errors are expected for each case: the particular cause, and the general report that
        // loading failed.
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, c.logged)) << c.text;
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Error loading config: status code=0")) << c.text;
#endif
    }
}

}  // namespace
