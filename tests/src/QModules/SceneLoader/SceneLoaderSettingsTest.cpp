/*
 * Checks how the loader's settings are read and looked up, and what the loader does when they are
 * missing or unreadable. The first two tests work on the settings object itself, one from JSON
 * text and one built in memory. The last two start a loader without usable settings and show that
 * requests then change no scene, while the reason is logged as an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneLoaderFixture.h"

namespace {

using namespace SceneLoaderTesting;
using ::testing::ElementsAre;

class SceneLoaderSettingsTest : public SceneLoaderFixture {};

TEST_F(SceneLoaderSettingsTest, ReadsTheAssetKeepingListOrderAndTheFirstOfDuplicateNames) {
    WriteSettingsText(R"({"m_scenesLoadInfo": [
        {"sceneName": "S", "groupId": "g", "loadBeforeCurrent": ["B"]},
        {"sceneName": "A", "setActiveAfterLoading": false, "isPersistent": true},
        {"sceneName": "S", "groupId": "second"}]})");
    const auto settings = SceneLoaderSettings::Load(engine::assets::Resources(m_resources));
    ASSERT_TRUE(settings);
    // The duplicate stays in the list, so three entries are counted; it is the lookup by name that
    // stops at the first "S", which is why the group below is "g" and not "second".
    ASSERT_EQ(settings->scenesLoadInfo().size(), 3u);
    EXPECT_EQ(settings->scenesLoadInfo()[1].sceneName, "A");
    const SceneLoadInfo* s = settings->GetSceneLoadInfo("S");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->groupId, "g");
    EXPECT_TRUE(s->setActiveAfterLoading);  // the default of a new entry
    EXPECT_THAT(s->loadBeforeCurrent, ElementsAre("B"));
    EXPECT_TRUE(settings->GetSceneLoadInfo("A")->isPersistent);
    EXPECT_EQ(settings->GetSceneLoadInfo("Nowhere"), nullptr);
    EXPECT_THAT(logs.Lines(engine::LogLevel::Error),
                ElementsAre("<color=#C782F8>[Scenes Loader] </color>Scene S is listed more than once in the "
                            "settings; its first entry is used"));
    // The loader reads the same file for itself when it starts, so the duplicate is reported
    // again, once for that read.
    logs.Clear();
    Start();
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
}

TEST_F(SceneLoaderSettingsTest, AddedEntriesAreFoundAndStateHasItsTextForm) {
    SceneLoaderSettings settings;
    settings.AddSceneInfo(Info("X", {}, {}, "g"));
    ASSERT_TRUE(settings.GetSceneLoadInfo("X"));
    EXPECT_EQ(settings.GetSceneLoadInfo("X")->groupId, "g");
    EXPECT_EQ((SceneLoader::State{SceneLoader::Status::Loading, 40.0f}.ToString()), "Loading: 40%");
    EXPECT_EQ((SceneLoader::State{SceneLoader::Status::Unloaded, 0.0f}.ToString()), "Unloaded: 0%");
}

TEST_F(SceneLoaderSettingsTest, WithoutSettingsTheLoaderLogsOnceAndStaysInert) {
    const engine::Ref<SceneLoader> loader = Start();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->GetGameObject().Name(), "SceneLoader");
    EXPECT_EQ(&loader->GetScene(), &app.Scenes().PersistentScene());
    // Both requests below share this flag, so it stays false only if neither callback runs, not
    // even at once as for a request with nothing to do.
    bool called = false;
    SceneLoader::LoadScene(
        "S", [&] { called = true; }, {}, true, false);
    SceneLoader::UnloadAll({}, [&] { called = true; });
    app.Run(10);
    EXPECT_FALSE(called);
    EXPECT_TRUE(events.empty());
    EXPECT_THAT(OpenScenes(), ElementsAre("Base"));
    // "Base" is open in the engine, yet an inert loader keeps no record of it and answers with the
    // default state.
    EXPECT_EQ(SceneLoader::GetSceneState("Base"), SceneLoader::State{});
    EXPECT_EQ(SceneLoader::Instance(), loader);
    EXPECT_THAT(logs.Lines(engine::LogLevel::Error),
                ElementsAre("<color=#C782F8>[Scenes Loader] </color>Cannot find SceneLoader Settings file. Please "
                            "click on menu Velmo/SceneLoader/Setup!"));
}

TEST_F(SceneLoaderSettingsTest, UnreadableSettingsAreReportedAndLeaveTheLoaderInert) {
    // The scene name is a number where a string is expected, so the text is valid JSON but cannot
    // be turned into settings.
    WriteSettingsText(R"({"m_scenesLoadInfo": [{"sceneName": 3}]})");
    Start();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "SceneLoader Settings at SceneLoader/Settings cannot be read"));
    SceneLoader::LoadScene("S", {}, {}, true, false);
    app.Run(10);
    EXPECT_THAT(OpenScenes(), ElementsAre("Base"));
}

}  // namespace
