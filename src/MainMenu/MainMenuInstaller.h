#pragma once

#include "engine/di/MonoInstaller.h"

namespace GRVN::MainMenu {

// Fills the "MainMenu" scene's container: the view found in the scene, then its presenter.
class MainMenuInstaller : public engine::di::MonoInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace GRVN::MainMenu
