#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "MainMenu/Views/IMainMenuView.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/MetaProgress/IMetaProgressService.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/storage/ISettingsStore.h"

namespace GRVN::MainMenu {

// The main menu's flow. At initialisation the map progress bar shows the last shown progress
// and animates to the current one when they differ, which then becomes the last shown one. The
// play button starts the money-chase match, except the first time ever, when it opens the
// tutorial (whose last page starts the match); the settings button opens the settings popup.
// The view is a component of the scene, held weakly: once it is gone the presenter leaves it
// alone.
class MainMenuPresenter : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<QModules::EventsManager::IEventBus, engine::Ref<Views::IMainMenuView>,
                                            Services::MetaProgress::IMetaProgressService,
                                            engine::storage::ISettingsStore, engine::SceneManager>;

    MainMenuPresenter(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                      engine::Ref<Views::IMainMenuView> view,
                      std::shared_ptr<Services::MetaProgress::IMetaProgressService> metaProgressService,
                      std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                      std::shared_ptr<engine::SceneManager> sceneManager);

    void Initialize() override;
    void Dispose() override;

    void OnPlayButtonClicked();
    void OnSettingsButtonClicked();
    void UpdateMapProgress();

    // Not reached from the screen.
    void SetEnemiesCount(int32_t count);
    // Not reached from the screen: it would wipe the player's progress and the tutorial flag.
    void DeleteAllStoredSettings();

private:
    void ManageListeners(bool add);

    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    engine::Ref<Views::IMainMenuView> m_view;
    std::shared_ptr<Services::MetaProgress::IMetaProgressService> m_metaProgressService;
    std::shared_ptr<engine::storage::ISettingsStore> m_settingsStore;
    std::shared_ptr<engine::SceneManager> m_sceneManager;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::MainMenu
