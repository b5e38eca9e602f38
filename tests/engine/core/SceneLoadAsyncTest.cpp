/*
 * Steps an application by hand to follow asynchronous scene loads frame by frame. The fixture
 * registers two scenes, listens for loads and then starts the application, which leaves Init as
 * the active scene. A load gains 0.3 of progress in each of three frames and switches scenes in
 * the fourth, whether it was asked for inside a frame or before one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::Application;
using engine::Scene;
using engine::SceneOperation;

class SceneLoadAsyncTest : public ::testing::Test {
protected:
    SceneLoadAsyncTest() : app(std::make_unique<engine::SimulatedClock>()) {
        for (const char* name : {"Init", "Lobby"}) {
            app.Scenes().RegisterScene(name, [](Scene& scene) { scene.CreateGameObject("root"); });
        }
        // Added before Start, so that the load of the first scene is recorded too.
        app.Scenes().SceneLoaded.Add([this](Scene& scene, engine::LoadSceneMode) { loaded.push_back(scene.Name()); });
        app.Start();
    }

    // Declared before the application, so it is still there if the listener runs while the
    // application shuts down.
    std::vector<std::string> loaded;
    Application app;
};

TEST_F(SceneLoadAsyncTest, ProgressRisesOverFramesThenTheSceneLoadsAtAnEndOfFrame) {
    std::shared_ptr<SceneOperation> operation;
    // Asks from within the Tick phase, so the asking frame already counts as the first of the
    // three. The callback runs every frame, and the check keeps it from starting a second load.
    engine::Delegate<> request([&] {
        if (!operation) {
            operation = app.Scenes().LoadSceneAsync("Lobby");
        }
    });
    app.AddPhaseCallback(engine::FramePhase::Tick, request);
    std::vector<float> progress;
    for (int frame = 0; frame < 3; ++frame) {
        app.RunFrame();
        progress.push_back(operation->Progress());
        EXPECT_FALSE(operation->IsDone());
        EXPECT_EQ(app.Scenes().ActiveScene()->Name(), "Init");
    }
    EXPECT_THAT(progress, testing::Pointwise(testing::FloatEq(), std::vector<float>{0.3f, 0.6f, 0.9f}));
    // Compared exactly, unlike the list above: summing 0.3 three times could miss the constant by
    // a rounding error, and code that waits for this value needs a true match.
    EXPECT_EQ(progress.back(), engine::SceneManager::ASYNC_LOAD_READY_PROGRESS);

    bool completed = false;
    operation->OnCompleted([&] { completed = true; });
    app.RunFrame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(app.Scenes().ActiveScene()->Name(), "Lobby");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Init", "Lobby"}));
    // The delegate refers to locals of this test, so it is taken off before they go out of scope.
    app.RemovePhaseCallback(engine::FramePhase::Tick, request);
}

TEST_F(SceneLoadAsyncTest, RequestedOutsideAFrameItStartsWithTheNextAndAdditiveKeepsTheActiveScene) {
    auto operation = app.Scenes().LoadSceneAsync("Lobby", engine::LoadSceneMode::Additive);
    // Nothing moves until a frame runs, so three frames reach the ready mark and the fourth loads.
    EXPECT_EQ(operation->Progress(), 0.0f);
    for (int frame = 0; frame < 3; ++frame) {
        app.RunFrame();
    }
    EXPECT_FALSE(operation->IsDone());
    app.RunFrame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(app.Scenes().ActiveScene()->Name(), "Init");
    EXPECT_EQ(app.Scenes().LoadedScenes().size(), 2u);
}

TEST_F(SceneLoadAsyncTest, UnknownSceneIsLoggedAndNeverCompletes) {
    engine::testing::LogCapture log;
    auto operation = app.Scenes().LoadSceneAsync("Nowhere");
    for (int frame = 0; frame < 5; ++frame) {
        app.RunFrame();
    }
    // The caller gets a real operation and not null, but it stays at zero, so completion is no way
    // to notice a wrong name.
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 0.0f);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error),
              (std::vector<std::string>{"Scene 'Nowhere' couldn't be loaded because it is not in the build list"}));
}

}  // namespace
