#pragma once

#include "engine/di/MonoInstaller.h"

namespace GRVN::Lobby::Installers {

// Fills the "Lobby" scene's container: the view found in the scene, then its presenter.
class LobbyInstaller : public engine::di::MonoInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace GRVN::Lobby::Installers
