/*
 * Binds the menu view from the component found in the scene, and its presenter as a single
 * instance created without being requested.
 */
#include "MainMenu/MainMenuInstaller.h"

#include "MainMenu/MainMenuPresenter.h"
#include "MainMenu/Views/MainMenuView.h"
#include "engine/di/Container.h"

namespace GRVN::MainMenu {

void MainMenuInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<Views::MainMenuView>().FromComponentInHierarchy(true).AsSingle();
    container.BindInterfacesTo<MainMenuPresenter>().AsSingle().NonLazy();
}

}  // namespace GRVN::MainMenu
