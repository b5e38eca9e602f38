#pragma once

#include <memory>
#include <tuple>

#include "Lobby/Views/ILobbyView.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace GRVN::Lobby::Presenters {

// The lobby's flow: the play button opens the main menu in place of the lobby.
class LobbyPresenter : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<Views::ILobbyView, engine::SceneManager>;

    LobbyPresenter(std::shared_ptr<Views::ILobbyView> view, std::shared_ptr<engine::SceneManager> sceneManager);

    void Initialize() override;
    void Dispose() override;

private:
    void ManageListeners(bool add);
    void OnPlayButtonClicked();

    std::shared_ptr<Views::ILobbyView> m_view;
    std::shared_ptr<engine::SceneManager> m_sceneManager;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Lobby::Presenters
