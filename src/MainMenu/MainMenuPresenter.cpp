/*
 * Connects the menu view to the rest of the game: it brings the progress display up to date on
 * start, and turns clicks into popups or a scene load. Popups are requested over the event bus,
 * while the match is loaded through the scene manager. The view is looked up again at each use, so
 * calls made after it is gone have no effect on it.
 */
#include "MainMenu/MainMenuPresenter.h"

#include <string>
#include <utility>

#include "Auto-generated/Scenes.h"
#include "Game/UI/Modals/Popups/Data/PopupType.h"
#include "Game/UI/Modals/Popups/Events/ShowPopupEvent.h"
#include "Services/Analytics/Events/GameMatchStartedLoadingEvent.h"
#include "Utils/StoredSettings/StoredSettingsKeys.h"
#include "engine/core/Delegate.h"
#include "engine/math/MathUtils.h"

namespace GRVN::MainMenu {

namespace {

using Game::UI::Modals::Popups::Data::PopupType;
using Game::UI::Modals::Popups::Events::ShowPopupEvent;

}  // namespace

MainMenuPresenter::MainMenuPresenter(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                                     engine::Ref<Views::IMainMenuView> view,
                                     std::shared_ptr<Services::MetaProgress::IMetaProgressService> metaProgressService,
                                     std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                                     std::shared_ptr<engine::SceneManager> sceneManager)
    : m_eventBus(std::move(eventBus)),
      m_view(std::move(view)),
      m_metaProgressService(std::move(metaProgressService)),
      m_settingsStore(std::move(settingsStore)),
      m_sceneManager(std::move(sceneManager)) {}

void MainMenuPresenter::Initialize() {
    ManageListeners(true);
    UpdateMapProgress();
}

void MainMenuPresenter::Dispose() {
    ManageListeners(false);
}

// Both subscriptions are added and removed together, so one flag covers them.
void MainMenuPresenter::ManageListeners(bool add) {
    Views::IMainMenuView* view = m_view.Get();
    if (add == m_listenersAdded || !view) {
        return;
    }
    m_listenersAdded = add;
    const auto onPlay = engine::Delegate<>::From(this, &MainMenuPresenter::OnPlayButtonClicked);
    const auto onSettings = engine::Delegate<>::From(this, &MainMenuPresenter::OnSettingsButtonClicked);
    if (add) {
        view->PlayButtonClicked() += onPlay;
        view->SettingsButtonClicked() += onSettings;
    } else {
        view->PlayButtonClicked() -= onPlay;
        view->SettingsButtonClicked() -= onSettings;
    }
}

// Starts from the value the player saw last and animates to the present one: with 0.2 last shown
// and 0.5 now, the display is set to 0.2 and then moves to 0.5.
void MainMenuPresenter::UpdateMapProgress() {
    Views::IMainMenuView* view = m_view.Get();
    if (!view) {
        return;
    }
    const float last = m_metaProgressService->GetLastShownMapProgress();
    view->SetProgress(last);
    const float current = m_metaProgressService->GetMapProgress();
    // Compared with a tolerance, so rounding differences between the two floats start no
    // animation.
    if (engine::math::Approximately(last, current)) {
        return;
    }
    view->AnimateProgress(current);
    // Called only after the last shown value has been read and used above; doing it earlier could
    // lose the starting point of the animation.
    m_metaProgressService->UpdateLastShownMapProgress();
}

void MainMenuPresenter::OnSettingsButtonClicked() {
    m_eventBus->Send(ShowPopupEvent(PopupType::Settings, nullptr, false));
}

// The stored Tutorial value picks the branch. At 0 the click stores 1 and opens the tutorial popup
// without loading a scene; the next click finds 1, reports that the match is loading and loads it.
void MainMenuPresenter::OnPlayButtonClicked() {
    if (m_settingsStore->GetInt(Utils::StoredSettingsKeys::Tutorial) != 0) {
        // Sent ahead of the scene change, while this scene's objects are still in place.
        m_eventBus->Send(std::make_shared<Services::Analytics::Events::GameMatchStartedLoadingEvent>());
        m_sceneManager->LoadScene(std::string(k::Scenes::CMMAP_FOR_TEAMS));
        return;
    }
    // Set before the tutorial is shown, so a player who leaves during it goes straight to the
    // match next time.
    m_settingsStore->SetInt(Utils::StoredSettingsKeys::Tutorial, 1);
    m_settingsStore->Save();
    m_eventBus->Send(ShowPopupEvent(PopupType::Tutorial, nullptr, false));
}

void MainMenuPresenter::SetEnemiesCount(int32_t count) {
    if (Views::IMainMenuView* view = m_view.Get()) {
        view->SetEnemiesCount(count);
    }
}

// Clears the same store that holds the Tutorial value, so it affects which branch the play button
// takes.
void MainMenuPresenter::DeleteAllStoredSettings() {
    m_settingsStore->DeleteAll();
}

}  // namespace GRVN::MainMenu
