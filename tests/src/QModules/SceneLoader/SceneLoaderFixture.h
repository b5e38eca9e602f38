/*
 * Gives the scene loader's tests a small world: an application on simulated time, a settings file
 * on disk and a record of what the loader reports. A test writes its settings first, then starts
 * the application and the loader, makes requests through the loader's static functions and runs
 * frames until nothing is pending. The loader's events are static and outlive a single test, so
 * the constructor subscribes recorders that write into the fixture's vectors and the destructor
 * has to remove them again.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "QModules/SceneLoader/SceneLoadInfo.h"
#include "QModules/SceneLoader/SceneLoader.h"
#include "QModules/SceneLoader/SceneLoaderSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/json/Record.h"
#include "engine/testing/LogCapture.h"

namespace SceneLoaderTesting {

using QModules::SceneLoader::SceneLoader;
using QModules::SceneLoader::SceneLoaderSettings;
using QModules::SceneLoader::SceneLoadInfo;

inline SceneLoadInfo Info(std::string name, std::vector<std::string> before = {}, std::vector<std::string> after = {},
                          std::string group = "", bool persistent = false, bool setActive = false) {
    SceneLoadInfo info;
    info.sceneName = std::move(name);
    info.groupId = std::move(group);
    info.setActiveAfterLoading = setActive;
    info.isPersistent = persistent;
    info.loadBeforeCurrent = std::move(before);
    info.loadAfterCurrent = std::move(after);
    return info;
}

// An application on the simulated clock whose build list opens "Base" first, with settings of
// the test's own written where the loader reads them, and the loader's events recorded as lines:
// "+part S", "+done S", "-part S", "-done S".
class SceneLoaderFixture : public ::testing::Test {
protected:
    // "Base" has to stay first, since the first registered scene is the one app.Start() opens. A
    // test that needs a scene the engine cannot load uses a name absent from this list, such as
    // "Nowhere".
    static constexpr const char* SCENES[] = {"Base", "A", "B", "C", "S", "X", "Y", "P"};

    SceneLoaderFixture() : app(std::make_unique<engine::SimulatedClock>()) {
        for (const char* name : SCENES) {
            app.Scenes().RegisterScene(name, [](engine::Scene& scene) { scene.CreateGameObject("root"); });
        }
        // A directory left by an earlier process with the same id would otherwise supply settings
        // to a test that means to run without them.
        std::filesystem::remove_all(m_resources);
        SceneLoader::OnLoadingPartComplete.Add(
            [this](const std::string& scene) { events.push_back("+part " + scene); });
        SceneLoader::OnLoadingComplete.Add([this](const std::string& scene) { events.push_back("+done " + scene); });
        SceneLoader::OnUnloadingPartComplete.Add(
            [this](const std::string& scene) { events.push_back("-part " + scene); });
        SceneLoader::OnUnloadingComplete.Add([this](const std::string& scene) { events.push_back("-done " + scene); });
        SceneLoader::OnGeneralSceneLoadProgressUpdate.Add([this](float overall) { loadProgress.push_back(overall); });
        SceneLoader::OnGeneralSceneUnloadProgressUpdate.Add(
            [this](float overall) { unloadProgress.push_back(overall); });
    }
    // Handlers capture this fixture, or locals of a test that added its own, so the static lists
    // are emptied here, before the members go. Whatever the loader raises while app is being
    // destroyed then reaches no handler.
    ~SceneLoaderFixture() override {
        SceneLoader::OnSceneLoadProgressUpdate.Clear();
        SceneLoader::OnLoadingPartComplete.Clear();
        SceneLoader::OnLoadingComplete.Clear();
        SceneLoader::OnGeneralSceneLoadProgressUpdate.Clear();
        SceneLoader::OnSceneUnloadProgressUpdate.Clear();
        SceneLoader::OnUnloadingPartComplete.Clear();
        SceneLoader::OnUnloadingComplete.Clear();
        SceneLoader::OnGeneralSceneUnloadProgressUpdate.Clear();
        std::filesystem::remove_all(m_resources);
    }

    // Has to run before Start(), because the loader reads the file when it is made.
    void WriteSettings(const std::vector<SceneLoadInfo>& infos) {
        SceneLoaderSettings settings;
        for (const SceneLoadInfo& info : infos) {
            settings.AddSceneInfo(info);
        }
        WriteSettingsText(engine::json::ToText(settings));
    }
    void WriteSettingsText(const std::string& text) {
        std::filesystem::create_directories(m_resources / "SceneLoader");
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the loader can read the whole text right after.
        std::ofstream(m_resources / "SceneLoader" / "Settings.json", std::ios::trunc) << text;
    }

    // Opens "Base", then makes the loader, which records it.
    engine::Ref<SceneLoader> Start() {
        app.Start();
        return SceneLoader::CreateInstance(app, engine::assets::Resources(m_resources));
    }

    // Runs frames until the loader has nothing left to do (at most a few hundred).
    void RunUntilIdle() {
        // The cap turns a loader that never finishes into a failed test instead of an endless
        // loop. The assertion below leaves just this function, so the calling test still goes on
        // to its own checks.
        for (int frame = 0; frame < 300 && SceneLoader::isBusy(); ++frame) {
            app.RunFrame();
        }
        ASSERT_FALSE(SceneLoader::isBusy());
    }

    std::vector<std::string> OpenScenes() {
        std::vector<std::string> names;
        for (const engine::Scene* scene : app.Scenes().LoadedScenes()) {
            names.push_back(scene->Name());
        }
        return names;
    }

    const std::filesystem::path m_resources =
        std::filesystem::temp_directory_path() / ("grvn-scene-loader-" + std::to_string(getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Members are destroyed in reverse order: app goes first, while the log capture and the
    // vectors its callbacks write to are still alive.
    engine::testing::LogCapture logs;
    std::vector<std::string> events;
    std::vector<float> loadProgress;
    std::vector<float> unloadProgress;
    engine::Application app;
};

}  // namespace SceneLoaderTesting
