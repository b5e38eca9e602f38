/*
 * Runs the game once for each team deathmatch scene name and checks that scene, level,
 * configuration and spawned players all agree on that name. The test starts the game, listens for
 * the match-ready event, loads the scene over the running game and lets it run before reading the
 * results. Project-wide services come from the project container, while the players come from the
 * container of the loaded scene.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/Level/GameLevel.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Project/GameRuntime.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/GameModes/TeamDeathMatch/ITeamDeathMatchConfigService.h"
#include "Services/Levels/ILevelsConfigService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/di/Container.h"
#include "engine/di/ContextRegistry.h"
#include "engine/testing/LogCapture.h"

namespace {

using GRVN::Game::Scene::Events::GameMatchReadyEvent;

// Each team deathmatch scene loaded by the game as it runs headless: it opens on the level file
// of its own name, the configuration picks that level's row and its match, and the match's
// teams spawn in full.
class TeamDeathMatchScenesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TeamDeathMatchScenesTest, OpensOnItsOwnLevelWithItsLevelRowAndMatchAndSpawnsEveryTeam) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("grvn-tdm-scene-" + std::to_string(getpid()));
    // The scenes can run in one process and then share this directory name, so it is emptied
    // before each run as well as after it.
    std::filesystem::remove_all(data);
    engine::testing::LogCapture logs;
    {
        // The inner block ends the runtime's life before the directory is deleted below, while the
        // log capture outside it outlives the game.
        GRVN::Project::GameRuntimeOptions options;
        options.dataDirectory = data;
        options.resourcesRoot = std::filesystem::path(GRVN_CONTENT_DIR) / "Resources";
        GRVN::Project::GameRuntime game(std::make_unique<engine::SimulatedClock>(), options);
        game.Start();
        auto project = game.Contexts().ProjectContainer();
        int32_t matchReadyEvents = 0;
        // The listener has to be in place before LoadScene, or an event sent while the scene opens
        // would be missed and the count would stay 0.
        project->Resolve<QModules::EventsManager::IEventBus>()->AddListener<GameMatchReadyEvent>(
            QModules::EventsManager::IEventBus::Callback<GameMatchReadyEvent>(
                [&matchReadyEvents](const GameMatchReadyEvent&) { ++matchReadyEvents; }));
        game.App().Scenes().LoadScene(GetParam());
        game.App().Run(60);

        engine::Scene* scene = game.App().Scenes().ActiveScene();
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->Name(), GetParam());
        auto container = game.Contexts().SceneContainer(*scene);
        std::vector<std::string> levels;
        for (const engine::Ref<engine::GameObject>& root : scene->GetRootGameObjects()) {
            if (root->GetComponent<GRVN::Game::Level::GameLevel>()) {
                levels.push_back(root->Name());
            }
        }
        // Comparing the whole list demands exactly one root with a GameLevel: no level, a second
        // level or a wrong name fails.
        EXPECT_EQ(levels, std::vector<std::string>{GetParam()});
        EXPECT_EQ(project->Resolve<GRVN::Services::Levels::ILevelsConfigService>()->CurrentLevel().Scene, GetParam());
        const auto match =
            project->Resolve<GRVN::Services::GameModes::TeamDeathMatch::ITeamDeathMatchConfigService>()->CurrentMatch();
        // The match's other fields are compared only once it is known to have an id.
        ASSERT_TRUE(match.Id.has_value());
        EXPECT_EQ(match.LevelInfo.Scene, GetParam());
        EXPECT_EQ(matchReadyEvents, 1);
        // The expected count comes from the match itself: 2 teams of 4 members, for example, would
        // need 8 spawned players. The cast brings the container's unsigned size to the signed type
        // of the product.
        EXPECT_EQ(static_cast<int32_t>(
                      container->Resolve<GRVN::Game::Scene::IPlayersProviderService>()->SpawnedPlayers().size()),
                  match.NumberOfTeams * match.NumberOfMembersPerTeam);
        EXPECT_TRUE(logs.Lines(engine::LogLevel::Error).empty())
            << ::testing::PrintToString(logs.Lines(engine::LogLevel::Error));
    }
    std::filesystem::remove_all(data);
}

// Each name serves as scene name, level object name and the Scene value of the configuration's
// row, so a scene added here has to carry the same name in all three places.
INSTANTIATE_TEST_SUITE_P(Scenes, TeamDeathMatchScenesTest,
                         ::testing::Values("TDMMapForTeams", "TDMNeighborhoodLevel", "TDMBankLevel"));

}  // namespace
