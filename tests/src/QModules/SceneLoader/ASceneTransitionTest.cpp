/*
 * Checks the order in which a scene transition is activated, told of progress and deactivated
 * while scenes load and unload. A recording subclass turns the three hooks into a list of words
 * and rounded percentages. The list is cleared between operations, so each expectation covers one
 * of them, though the transition itself keeps its state throughout.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QModules/SceneLoader/ASceneTransition.h"
#include "SceneLoaderFixture.h"
#include "engine/core/GameObject.h"

namespace {

using namespace SceneLoaderTesting;
using ::testing::ElementsAre;

class RecordingTransition : public QModules::SceneLoader::ASceneTransition {
public:
    std::vector<std::string> calls;

protected:
    void ActivateTransition() override { calls.push_back("activate"); }
    void OnTransitionProgress(float progress) override { calls.push_back(fmt::format("{:.0f}", progress)); }
    void DeactivateTransition() override { calls.push_back("deactivate"); }
};

class ASceneTransitionTest : public SceneLoaderFixture {};

// Activation belongs to enabling the component, not to a load, so the second load starts straight
// with its progress.
TEST_F(ASceneTransitionTest, ActivatesOnceWhileEnabledAndDeactivatesWhenALoadCompletes) {
    WriteSettings({Info("S", {"A"})});
    Start();
    auto transition =
        app.Scenes().PersistentScene().CreateGameObject("Transition")->AddComponent<RecordingTransition>();
    SceneLoader::LoadScene("S", {}, {}, true, false);
    RunUntilIdle();
    // Two steps: A reports 0, 15, 30, 45 and completes at 50; S is already part-way at its first report.
    EXPECT_THAT(transition->calls,
                ElementsAre("activate", "0", "15", "30", "45", "50", "50", "65", "80", "95", "100", "deactivate"));

    transition->calls.clear();
    SceneLoader::LoadScene("X", {}, {}, true, false);
    RunUntilIdle();
    EXPECT_THAT(transition->calls, ElementsAre("0", "30", "60", "90", "100", "deactivate"));

    transition->calls.clear();
    // An unload reports its end but does not deactivate, unlike a completed load.
    SceneLoader::UnloadScene("X");
    RunUntilIdle();
    EXPECT_THAT(transition->calls, ElementsAre("100"));

    // While disabled, the transition hears nothing of a whole load. Enabling it again makes the
    // next record begin with a new activation.
    transition->SetEnabled(false);
    transition->calls.clear();
    SceneLoader::LoadScene("Y", {}, {}, true, false);
    RunUntilIdle();
    EXPECT_TRUE(transition->calls.empty());
    transition->SetEnabled(true);
    SceneLoader::UnloadScene("Y");
    RunUntilIdle();
    EXPECT_THAT(transition->calls, ElementsAre("activate", "100"));
}

}  // namespace
