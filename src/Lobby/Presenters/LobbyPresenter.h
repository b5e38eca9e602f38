#pragma once

#include <memory>
#include <tuple>

#include "Lobby/Views/ILobbyView.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace GRVN::Lobby::Presenters {

// The lobby's flow: the play button opens the main menu in place of the lobby. The view is a
// component of the scene, held weakly: once it is gone the presenter leaves it alone.
class LobbyPresenter : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<engine::Ref<Views::ILobbyView>, engine::SceneManager>;

    LobbyPresenter(engine::Ref<Views::ILobbyView> view, std::shared_ptr<engine::SceneManager> sceneManager);

    void Initialize() override;
    void Dispose() override;

private:
    void ManageListeners(bool add);
    void OnPlayButtonClicked();

    engine::Ref<Views::ILobbyView> m_view;
    std::shared_ptr<engine::SceneManager> m_sceneManager;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Lobby::Presenters
