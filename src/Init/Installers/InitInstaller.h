#pragma once

#include "engine/di/Installer.h"

namespace GRVN::Init::Installers {

// Fills the "Init" scene's container: the start-up sequence.
class InitInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace GRVN::Init::Installers
