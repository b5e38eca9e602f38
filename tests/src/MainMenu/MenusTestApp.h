#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "QModules/EventsManager/EventBus.h"
#include "Services/MetaProgress/IMetaProgressService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/di/Container.h"
#include "engine/di/ContextRegistry.h"
#include "engine/di/Installer.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Screen.h"
#include "engine/storage/ISettingsStore.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventRouter.h"

namespace menustest {

// The meta progress as plain numbers; UpdateLastShownMapProgress counts its calls.
class FakeMetaProgress final : public GRVN::Services::MetaProgress::IMetaProgressService {
public:
    float GetMapProgress() const override { return mapProgress; }
    float CalcMapProgressDelta(int32_t) const override { return 0.0f; }
    float GetLastShownMapProgress() const override { return lastShownMapProgress; }
    void UpdateLastShownMapProgress() override {
        lastShownMapProgress = mapProgress;
        ++lastShownUpdates;
    }
    void IncreaseGamesStarted() override {}
    void UpdateGameProgress(int32_t) override {}
    int32_t GetGamesPlayed() const override { return 0; }
    int32_t GetGamesWon() const override { return 0; }
    int32_t GetWinStreak() const override { return 0; }
    int32_t GetLossStreak() const override { return 0; }

    float mapProgress = 0.0f;
    float lastShownMapProgress = 0.0f;
    int32_t lastShownUpdates = 0;
};

class InstallerFunction : public engine::di::Installer {
public:
    explicit InstallerFunction(std::function<void(engine::di::Container&)> install) : m_install(std::move(install)) {}
    void InstallBindings(engine::di::Container& container) override { m_install(container); }

private:
    std::function<void(engine::di::Container&)> m_install;
};

// The game's menus run headless with the project services they need: the event bus, the stored
// settings in memory, the meta progress, the tween manager and the UI router on the default
// screen. Scenes are registered by the test before Start; `extraProject` adds project bindings.
class MenusTestApp {
public:
    MenusTestApp() : app(std::make_unique<engine::SimulatedClock>()) {}

    void Start(std::function<void(engine::di::Container&)> extraProject = {}) {
        contexts = std::make_unique<engine::di::ContextRegistry>(app);
        contexts->AddProjectInstaller(
            std::make_shared<InstallerFunction>([this, extraProject](engine::di::Container& container) {
                container.Bind<QModules::EventsManager::IEventBus>().FromInstance(bus);
                container.Bind<engine::storage::ISettingsStore>().FromInstance(store);
                container.Bind<GRVN::Services::MetaProgress::IMetaProgressService>().FromInstance(metaProgress);
                // The screens' canvas scalers read it.
                container.Bind<engine::platform::Screen>().FromInstance(
                    std::shared_ptr<engine::platform::Screen>(std::shared_ptr<void>(), &screen));
                if (bindTweenManager) {
                    container.Bind<engine::tween::TweenManager>().FromInstance(tweens);
                }
                if (extraProject) {
                    extraProject(container);
                }
            }));
        app.Start();
    }

    std::string ActiveSceneName() { return app.Scenes().ActiveScene()->Name(); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            app.RunFrame();
        }
    }

    // A popup's template instantiated through the project container under a screen canvas of
    // the persistent scene, as the popup manager would; empty when it has no T on its root.
    template <typename T>
    engine::Ref<T> InstantiatePopup(const std::string& templateName) {
        if (!m_popupCanvas) {
            m_popupCanvas = app.Scenes().PersistentScene().CreateGameObject("PopupCanvas");
            m_popupCanvas->AddComponent<engine::ui::Canvas>();
        }
        auto root = contexts->ProjectContainer()->InstantiateTemplate(templateName, &m_popupCanvas->GetTransform());
        return root ? root->GetComponent<T>() : engine::Ref<T>();
    }

    // A finger taps the centre of the topmost active UI object of that name: down in one frame,
    // up (the click) in the next.
    void Tap(const std::string& objectName) {
        const auto point = router.ScreenPointOf(objectName);
        ASSERT_TRUE(point.has_value()) << "no active UI object named " << objectName;
        touches.Press(0, *point);
        Frames(1);
        touches.Release(0);
        Frames(1);
    }

    // First: the log is captured, and listeners and services outlive the application.
    engine::testing::LogCapture logs;
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<engine::storage::MemorySettingsStore> store =
        std::make_shared<engine::storage::MemorySettingsStore>();
    std::shared_ptr<FakeMetaProgress> metaProgress = std::make_shared<FakeMetaProgress>();
    bool bindTweenManager = true;
    engine::Application app;
    std::shared_ptr<engine::tween::TweenManager> tweens = std::make_shared<engine::tween::TweenManager>(app);
    engine::platform::Screen screen;
    engine::input::TouchInput touches{app};
    engine::ui::UiEventRouter router{app, touches, screen};
    // Last: its containers are disposed before the rest goes.
    std::unique_ptr<engine::di::ContextRegistry> contexts;

private:
    engine::Ref<engine::GameObject> m_popupCanvas;
};

}  // namespace menustest
