/*
 * Binds the view as the component already placed in the scene, and the presenter as a single
 * instance created without anyone requesting it.
 */
#include "Lobby/Installers/LobbyInstaller.h"

#include "Lobby/Presenters/LobbyPresenter.h"
#include "Lobby/Views/LobbyView.h"
#include "engine/di/Container.h"

namespace GRVN::Lobby::Installers {

void LobbyInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<Views::LobbyView>().FromComponentInHierarchy(true).AsSingle();
    container.BindInterfacesTo<Presenters::LobbyPresenter>().AsSingle().NonLazy();
}

}  // namespace GRVN::Lobby::Installers
