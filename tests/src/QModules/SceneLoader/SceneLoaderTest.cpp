/*
 * Checks the order in which the loader performs requests, by comparing the recorded event lines
 * with the scenes left open. A request is expanded into steps through the before and after lists
 * of the settings; each finished step gives a "part" line and the finished operation a "done"
 * line, with the caller's callback noted in the same list so that its place shows too. The tests
 * go from plain loads through reloads, progress and states to unloading by scene, by group and
 * altogether. They end with scenes changed by other means, steps that fail and a loader made anew.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneLoaderFixture.h"
#include "engine/core/FramePhase.h"

namespace {

using namespace SceneLoaderTesting;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr const char* PREFIX = "<color=#C782F8>[Scenes Loader] </color>";

class SceneLoaderTest : public SceneLoaderFixture {
protected:
    // Starts the loader, lets its start-up operation end and forgets what it reported.
    void StartIdle() {
        // Starting queues an operation for the scene already open, which would add lines of its
        // own to the events. Running it out and clearing the records lets a test compare the
        // complete list with its own request alone.
        Start();
        RunUntilIdle();
        events.clear();
        loadProgress.clear();
        unloadProgress.clear();
        logs.Clear();
    }
    // The text is captured by value, since the callback may run many frames after the argument is
    // gone. Writing into events places the callback among the loader's own lines.
    SceneLoader::Callback Note(std::string text) {
        return [this, text] { events.push_back(text); };
    }
    // The fourth argument lets a scene that is already loaded be reloaded; the fifth, false here,
    // leaves the other open scenes alone. Tests use this to build up several open scenes one after
    // another.
    void LoadAlone(const std::string& scene) {
        SceneLoader::LoadScene(scene, {}, {}, true, false);
        RunUntilIdle();
    }
};

// One request and the load order it must give. cycleLogged is the chain as the error message
// spells it, or null when nothing may be logged.
struct ExpansionCase {
    const char* name;
    std::vector<SceneLoadInfo> settings;
    const char* requested;
    std::vector<std::string> loadOrder;
    const char* cycleLogged;
};

class SceneLoaderExpansionTest : public SceneLoaderTest, public ::testing::WithParamInterface<ExpansionCase> {};

// Before-scenes first, then the scene, then its after-scenes, each scene loaded once at its
// first place; a cycle is reported and cut where it closes.
TEST_P(SceneLoaderExpansionTest, LoadsDependenciesInOrderOnce) {
    const ExpansionCase& c = GetParam();
    WriteSettings(c.settings);
    StartIdle();
    SceneLoader::LoadScene(c.requested, Note("loaded"), {}, true, false);
    RunUntilIdle();
    std::vector<std::string> expected;
    for (const std::string& scene : c.loadOrder) {
        expected.push_back("+part " + scene);
    }
    // Dependencies get a part line but no done line of their own: that one names the requested
    // scene, and the callback follows it.
    expected.push_back(std::string("+done ") + c.requested);
    expected.push_back("loaded");
    EXPECT_THAT(events, ElementsAreArray(expected));
    // Scenes are listed in the order they were opened, so "Base" comes first and the dependencies
    // follow in load order.
    std::vector<std::string> open = {"Base"};
    open.insert(open.end(), c.loadOrder.begin(), c.loadOrder.end());
    EXPECT_THAT(OpenScenes(), ElementsAreArray(open));
    if (c.cycleLogged) {
        EXPECT_THAT(logs.Lines(engine::LogLevel::Error),
                    ElementsAre(std::string(PREFIX) + "Scene dependencies form a cycle: " + c.cycleLogged +
                                "; the repeated scene is skipped"));
    } else {
        EXPECT_THAT(logs.Lines(engine::LogLevel::Error), IsEmpty());
    }
}

// In SharedBeforeScene, S asks for B and then C, but B itself needs C: the walk goes S, B, C and
// loads C, B, S, and the second mention of C adds nothing. In Cycle, A needs B and B needs A: the
// walk stops at the second A, so B loads first and A after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderExpansionTest,
    ::testing::Values(
        ExpansionCase{"NotListed", {Info("A")}, "S", {"S"}, nullptr},
        ExpansionCase{"SharedBeforeScene", {Info("S", {"B", "C"}), Info("B", {"C"})}, "S", {"C", "B", "S"}, nullptr},
        ExpansionCase{
            "AfterScenesNest", {Info("S", {"A"}, {"X"}), Info("X", {}, {"Y"})}, "S", {"A", "S", "X", "Y"}, nullptr},
        ExpansionCase{"Cycle", {Info("A", {"B"}), Info("B", {"A"})}, "A", {"B", "A"}, "A -> B -> A"},
        ExpansionCase{"SelfAfter", {Info("S", {}, {"S"})}, "S", {"S"}, "S -> S"}),
    [](const ::testing::TestParamInfo<ExpansionCase>& each) { return std::string(each.param.name); });

// With the defaults, the request also unloads the others once it has finished. S keeps its own
// dependencies X and C, and P stays because it is persistent, which leaves Base and Y to go. The
// loaded callback runs before the first of them is unloaded.
TEST_F(SceneLoaderTest, LoadWithDefaultsLoadsTheSceneThenUnloadsEveryOtherUnpreservedScene) {
    WriteSettings({Info("S", {"C"}, {"X"}, "", false, true), Info("P", {}, {}, "", true)});
    StartIdle();
    LoadAlone("P");
    LoadAlone("Y");
    events.clear();
    logs.Clear();
    SceneLoader::LoadScene("S", Note("loaded"));
    RunUntilIdle();
    // The two unloads form one operation, so both part lines come before either done line.
    EXPECT_THAT(events, ElementsAre("+part C", "+part S", "+part X", "+done S", "loaded", "-part Base", "-part Y",
                                    "-done Base", "-done Y"));
    EXPECT_THAT(OpenScenes(), ElementsAre("P", "C", "S", "X"));
    EXPECT_EQ(app.Scenes().ActiveScene()->Name(), "S");
    EXPECT_THAT(logs.Lines(engine::LogLevel::Info),
                ElementsAre(std::string(PREFIX) + "Param: Preserve: S", std::string(PREFIX) + "Preserve: S, X, C"));
}

// When the scene is already loaded, the order turns round: the others are unloaded before the
// reload instead of after the load. Unloading S takes its after-scene X along, and loading S
// brings X back.
TEST_F(SceneLoaderTest, ReloadWithDefaultsUnloadsOthersThenTheSceneThenLoadsItAgain) {
    WriteSettings({Info("S", {}, {"X"})});
    StartIdle();
    LoadAlone("Y");
    // This callback is not run by the load it is given to. It is kept for the next unload of S,
    // which here is the first half of the reload, and it runs right after the part line of S,
    // before X is unloaded.
    SceneLoader::LoadScene("S", {}, Note("unloaded S"), true, false);
    RunUntilIdle();
    events.clear();
    SceneLoader::LoadScene("S", Note("loaded again"));
    RunUntilIdle();
    EXPECT_THAT(events, ElementsAre("-part Base", "-part Y", "-done Base", "-done Y", "-part S", "unloaded S",
                                    "-part X", "-done S", "+part S", "+part X", "+done S", "loaded again"));
    EXPECT_THAT(OpenScenes(), ElementsAre("S", "X"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, std::string(PREFIX) + "Reloading :: S"));
}

// The load that follows the reload's unload is the caller's own: the others stay when it asked
// so, and its unloading callback waits for the scene's next unload.
TEST_F(SceneLoaderTest, AReloadKeepsTheRequestsUnloadingCallbackAndUnloadOthersFlag) {
    WriteSettings({Info("S")});
    StartIdle();
    LoadAlone("S");
    events.clear();
    SceneLoader::LoadScene("S", Note("loaded"), Note("unloaded"), true, false);
    RunUntilIdle();
    EXPECT_THAT(events, ElementsAre("-part S", "unloaded", "-done S", "+part S", "+done S", "loaded"));
    EXPECT_THAT(OpenScenes(), ElementsAre("Base", "S"));
    events.clear();
    // No callback is passed here, so the "unloaded" line comes from the one that the reloading
    // request left behind.
    SceneLoader::UnloadScene("S");
    RunUntilIdle();
    EXPECT_THAT(events, ElementsAre("-part S", "unloaded", "-done S"));
}

TEST_F(SceneLoaderTest, ALoadedSceneWithoutReloadOnlyRunsTheLoadingCallback) {
    WriteSettings({Info("S")});
    StartIdle();
    LoadAlone("S");
    events.clear();
    loadProgress.clear();
    SceneLoader::LoadScene("S", Note("loaded"), {}, false, false);
    // No frame has run since the request, so the callback was called from within LoadScene itself;
    // no progress is reported and nothing is queued.
    EXPECT_THAT(events, ElementsAre("loaded"));
    EXPECT_THAT(loadProgress, IsEmpty());
    EXPECT_FALSE(SceneLoader::isBusy());
}

TEST_F(SceneLoaderTest, OverallProgressRisesByThirdsOverThreeSteps) {
    WriteSettings({Info("S", {"A"}, {"B"})});
    StartIdle();
    std::vector<float> completed;
    // A scene's own progress reaches 100 when its step ends, so this collects the overall progress
    // at the end of the steps for A, S and B: 33.33, 66.67 and 100.
    SceneLoader::OnSceneLoadProgressUpdate.Add([&](const std::string&, float progress, float overall) {
        if (progress == 100.0f) {
            completed.push_back(overall);
        }
    });
    SceneLoader::LoadScene("S", {}, {}, true, false);
    app.RunFrame();
    app.RunFrame();
    EXPECT_EQ(SceneLoader::GetSceneState("A").status, SceneLoader::Status::Loading);
    EXPECT_FLOAT_EQ(SceneLoader::GetSceneState("A").progressPercent, 30.0f);
    RunUntilIdle();
    EXPECT_THAT(completed, testing::Pointwise(testing::FloatNear(0.01f), std::vector<float>{33.33f, 66.67f, 100.0f}));
    // Each step reports the engine's progress (0, 0.3, 0.6, 0.9) as a share of its third.
    const std::vector<float> expected = {0.0f,   10.0f,  20.0f,  30.0f,  33.33f, 33.33f, 43.33f, 53.33f,
                                         63.33f, 66.67f, 66.67f, 76.67f, 86.67f, 96.67f, 100.0f};
    // Overall progress is the finished steps plus the current share, divided by the step count:
    // with A done and S at 30 percent, (100 + 30) / 3 = 43.33. The values 33.33 and 66.67 appear
    // twice because one step ends where the next begins.
    EXPECT_THAT(loadProgress, testing::Pointwise(testing::FloatNear(0.01f), expected));
    EXPECT_EQ(SceneLoader::GetSceneState("S"), (SceneLoader::State{SceneLoader::Status::Loaded, 100.0f}));
}

// The unloading state lasts less than a frame here, so it cannot be seen between two frames. The
// request is made from a Tick callback and the state read straight after it, while the scene is
// still open; by the end of the same frame the unload is complete.
TEST_F(SceneLoaderTest, SceneStatesFollowUnloadsThroughTheLoader) {
    WriteSettings({Info("S")});
    StartIdle();
    EXPECT_EQ(SceneLoader::GetSceneState("Nowhere"), SceneLoader::State{});
    LoadAlone("S");
    SceneLoader::State during;
    engine::Delegate<> request([&] {
        // Once filled, the variable differs from the default state, which keeps a further call
        // from requesting the unload again.
        if (during == SceneLoader::State{}) {
            SceneLoader::UnloadScene("S");
            during = SceneLoader::GetSceneState(*app.Scenes().GetSceneByName("S"));
        }
    });
    app.AddPhaseCallback(engine::FramePhase::Tick, request);
    app.RunFrame();
    app.RemovePhaseCallback(engine::FramePhase::Tick, request);
    EXPECT_EQ(during, (SceneLoader::State{SceneLoader::Status::Unloading, 0.0f}));
    EXPECT_EQ(SceneLoader::GetSceneState("S"), (SceneLoader::State{SceneLoader::Status::Unloaded, 0.0f}));
    EXPECT_THAT(OpenScenes(), ElementsAre("Base"));
}

// After-scenes are followed through their own entries, so unloading S takes X and then Y, three
// steps of a third each. The before-scene A stays, as other scenes may need it.
TEST_F(SceneLoaderTest, UnloadSceneTakesItsAfterScenesAndLeavesItsBeforeScenes) {
    WriteSettings({Info("S", {"A"}, {"X"}), Info("X", {}, {"Y"})});
    StartIdle();
    LoadAlone("S");
    events.clear();
    SceneLoader::UnloadScene("S", Note("unloaded"));
    RunUntilIdle();
    EXPECT_THAT(events, ElementsAre("-part S", "-part X", "-part Y", "-done S", "unloaded"));
    EXPECT_THAT(OpenScenes(), ElementsAre("Base", "A"));
    EXPECT_THAT(unloadProgress,
                testing::Pointwise(testing::FloatNear(0.01f), std::vector<float>{33.33f, 66.67f, 100.0f}));
}

TEST_F(SceneLoaderTest, UnloadingTheActiveSceneHandsActivityToTheLatestActiveSceneLeft) {
    WriteSettings({Info("A", {}, {}, "", false, true), Info("S", {}, {}, "", false, true)});
    StartIdle();
    LoadAlone("A");
    LoadAlone("S");
    // Both scenes become active when loaded, so the later one holds activity. The loader remembers
    // the earlier one and gives activity back to it when S goes.
    EXPECT_EQ(app.Scenes().ActiveScene()->Name(), "S");
    SceneLoader::UnloadScene("S");
    RunUntilIdle();
    EXPECT_EQ(app.Scenes().ActiveScene()->Name(), "A");
    EXPECT_THAT(SceneLoader::Instance()->ActiveSceneNames(), ElementsAre("A"));
}

// Loading C brings X in as a dependency, and X is recorded under its own group "g". Unloading "g"
// therefore takes X although C, which asked for it, stays open.
TEST_F(SceneLoaderTest, UnloadGroupUnloadsItsRecordedMembersOnly) {
    WriteSettings({Info("A", {}, {}, "g"), Info("B", {}, {}, "g"), Info("C", {"X"}, {}, "h"), Info("X", {}, {}, "g")});
    StartIdle();
    LoadAlone("A");
    LoadAlone("C");
    events.clear();
    SceneLoader::UnloadGroup("g", Note("group"));
    RunUntilIdle();
    // B is not loaded; C depends on X but belongs to another group.
    EXPECT_THAT(events, ElementsAre("-part A", "-part X", "-done A", "-done X", "group"));
    EXPECT_THAT(OpenScenes(), ElementsAre("Base", "C"));
    events.clear();
    SceneLoader::UnloadGroup("none", Note("empty group"));
    // A group with no loaded members has nothing to wait for, so the callback runs inside the
    // call, without a frame.
    EXPECT_THAT(events, ElementsAre("empty group"));
    EXPECT_FALSE(SceneLoader::isBusy());
}

// An empty preserve list protects nothing, so even the starting scene goes; P survives through its
// persistent flag alone. Once P is the only one left, a second call has no steps and runs its
// callback at once.
TEST_F(SceneLoaderTest, UnloadAllWithAnEmptyPreserveListKeepsOnlyPersistentScenes) {
    WriteSettings({Info("P", {}, {}, "", true), Info("A")});
    StartIdle();
    LoadAlone("P");
    LoadAlone("A");
    LoadAlone("Y");
    events.clear();
    SceneLoader::UnloadAll(std::vector<std::string>{}, Note("all"));
    RunUntilIdle();
    EXPECT_THAT(events, ElementsAre("-part Base", "-part A", "-part Y", "-done Base", "-done A", "-done Y", "all"));
    EXPECT_THAT(OpenScenes(), ElementsAre("P"));
    events.clear();
    SceneLoader::UnloadAll({}, Note("nothing left"));
    EXPECT_THAT(events, ElementsAre("nothing left"));
}

// The settings give the starting scene a before-scene, so the loader is busy right after it is
// made. The request for S is held until that operation ends, which is why its lines come after
// both done lines.
TEST_F(SceneLoaderTest, ARequestMadeDuringStartUpWaitsForIt) {
    WriteSettings({Info("Base", {"A"})});
    Start();
    EXPECT_TRUE(SceneLoader::isBusy());
    SceneLoader::LoadScene("S", Note("loaded"), {}, true, false);
    RunUntilIdle();
    EXPECT_THAT(events, ElementsAre("+part A", "+part Base", "+done A", "+done Base", "+part S", "+done S", "loaded"));
    // Base is recorded first because it was open before the loader began, though its part line
    // comes after that of A.
    EXPECT_THAT(SceneLoader::Instance()->LoadedSceneNames(), ElementsAre("Base", "A", "S"));
}

// A scene closed behind the loader's back leaves its records, so a later unload of it completes
// at once instead of waiting for an unload that will never come.
TEST_F(SceneLoaderTest, ASceneUnloadedByOtherMeansIsForgotten) {
    WriteSettings({Info("S", {}, {}, "", false, true)});
    StartIdle();
    LoadAlone("S");
    app.Scenes().UnloadScene("S");
    // The loader follows the engine's own scene changes, so the record is gone as soon as the
    // engine has unloaded the scene, with no frame in between.
    EXPECT_EQ(SceneLoader::GetSceneState("S"), SceneLoader::State{});
    EXPECT_THAT(SceneLoader::Instance()->LoadedSceneNames(), ElementsAre("Base"));
    EXPECT_THAT(SceneLoader::Instance()->ActiveSceneNames(), IsEmpty());
    events.clear();
    SceneLoader::UnloadScene("S", Note("unloaded"));
    EXPECT_THAT(events, ElementsAre("-part S", "-done S", "unloaded"));
    EXPECT_FALSE(SceneLoader::isBusy());
    // Scenes the engine opens are recorded too.
    app.Scenes().LoadScene("X", engine::LoadSceneMode::Additive);
    EXPECT_EQ(SceneLoader::GetSceneState("X"), (SceneLoader::State{SceneLoader::Status::Loaded, 100.0f}));
}

// "Nowhere" is a listed dependency with no registered scene. Its step gives an error and no part
// line, and the request still loads S and calls back, so a caller is not left waiting.
TEST_F(SceneLoaderTest, AStepTheEngineCannotPerformIsLoggedAndSkipped) {
    WriteSettings({Info("S", {"Nowhere"})});
    StartIdle();
    SceneLoader::LoadScene("S", Note("loaded"), {}, true, false);
    RunUntilIdle();
    EXPECT_THAT(events, ElementsAre("+part S", "+done S", "loaded"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Cannot load scene Nowhere: it is not in the build list"));
}

TEST_F(SceneLoaderTest, InstanceIsMadeAgainAfterTheLoaderIsDestroyed) {
    // An empty list still writes a settings file, so the loader works normally and is not the
    // inert one made without settings.
    WriteSettings({});
    const engine::Ref<SceneLoader> first = Start();
    app.Scenes().Destroy(first->GetGameObject());
    EXPECT_FALSE(first);
    // Destroying the object empties the first handle, and asking for the instance makes another
    // loader. That one records the scene already open, although it never saw it being loaded.
    const engine::Ref<SceneLoader> second = SceneLoader::Instance();
    ASSERT_TRUE(second);
    EXPECT_THAT(second->LoadedSceneNames(), ElementsAre("Base"));
}

}  // namespace
