#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Project/GameRuntime.h"
#include "QModules/SceneLoader/SceneLoader.h"
#include "QModules/SceneLoader/SceneLoaderSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/storage/SettingsStore.h"
#include "engine/testing/LogCapture.h"

namespace {

using QModules::SceneLoader::SceneLoader;

// The game made with its packaged content: the loader exists before "Init" opens, reads the
// shipped settings and follows the game's own scene changes without being asked for any.
TEST(SceneLoaderStartUpTest, TheGameMakesTheLoaderBeforeItsFirstSceneAndItFollowsTheGamesScenes) {
    engine::testing::LogCapture logs;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("grvn-scene-loader-start-up-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    {
        GRVN::Project::GameRuntimeOptions options;
        options.dataDirectory = data;
        options.resourcesRoot = std::filesystem::path(GRVN_CONTENT_DIR) / "Resources";
        GRVN::Project::GameRuntime game(std::make_unique<engine::SimulatedClock>(), options);
        // The terms were accepted on an earlier start, so "Init" does not wait for them.
        game.Settings().SetInt("TOS_AND_PP_1_ACCEPTED", 1);
        game.Start();
        const engine::Ref<SceneLoader> loader = SceneLoader::Instance();
        ASSERT_TRUE(loader);
        EXPECT_EQ(loader->GetGameObject().Name(), "SceneLoader");
        EXPECT_EQ(&loader->GetScene(), &game.App().Scenes().PersistentScene());
        ASSERT_TRUE(loader->Settings());
        EXPECT_TRUE(loader->Settings()->GetSceneLoadInfo("Init"));
        // "Init" replaced itself by "Lobby" at once; the loader keeps the open one alone.
        EXPECT_THAT(loader->LoadedSceneNames(), ::testing::ElementsAre("Lobby"));
        EXPECT_THAT(loader->ActiveSceneNames(), ::testing::ElementsAre("Lobby"));
        game.App().Run(3);
        EXPECT_THAT(loader->LoadedSceneNames(), ::testing::ElementsAre(game.App().Scenes().ActiveScene()->Name()));
        EXPECT_FALSE(SceneLoader::isBusy());
        EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0) << ::testing::PrintToString(logs.Lines());
    }
    EXPECT_FALSE(SceneLoader::Instance());
    std::filesystem::remove_all(data);
}

}  // namespace
