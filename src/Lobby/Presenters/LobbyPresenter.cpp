/*
 * Subscribes to the view's play notification between Initialize and Dispose, and answers it by
 * loading the main menu scene.
 */
#include "Lobby/Presenters/LobbyPresenter.h"

#include <string>
#include <utility>

#include "Auto-generated/Scenes.h"
#include "Lobby/Views/ILobbyView.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneManager.h"

namespace GRVN::Lobby::Presenters {

LobbyPresenter::LobbyPresenter(engine::Ref<Views::ILobbyView> view, std::shared_ptr<engine::SceneManager> sceneManager)
    : m_view(std::move(view)), m_sceneManager(std::move(sceneManager)) {}

void LobbyPresenter::Initialize() {
    ManageListeners(true);
}

void LobbyPresenter::Dispose() {
    ManageListeners(false);
}

// Repeated calls with the same value do nothing, so the listener is never added twice. The flag
// changes only while the view exists.
void LobbyPresenter::ManageListeners(bool add) {
    Views::ILobbyView* view = m_view.Get();
    if (add == m_listenersAdded || !view) {
        return;
    }
    m_listenersAdded = add;
    // Built anew on each call from the same object and method, which is what lets the removal
    // match the earlier addition.
    const auto listener = engine::Delegate<>::From(this, &LobbyPresenter::OnPlayButtonClicked);
    if (add) {
        view->PlayButtonClicked() += listener;
    } else {
        view->PlayButtonClicked() -= listener;
    }
}

void LobbyPresenter::OnPlayButtonClicked() {
    m_sceneManager->LoadScene(std::string(k::Scenes::MAIN_MENU));
}

}  // namespace GRVN::Lobby::Presenters
