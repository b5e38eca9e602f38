#pragma once

#include <memory>
#include <string>

#include "Game/Characters/InputHandler/InputControlMode.h"
#include "Utils/Cheat/DebugMenus/GRVNDebugMenu.h"

namespace GRVN::Game::Characters::InputHandler {
class IInputControlModeService;
}

namespace GRVN::Utils::Cheat::DebugMenus {

// "Controls": one button per control scheme; each switches to it and hides the menu. Choosing
// the scheme already in use changes nothing (the service announces only real changes).
class ControlsDebugMenu final : public GRVNDebugMenu {
public:
    std::string Name() const override { return "Controls"; }
    void Initialize() override;

    void SelectControl(Game::Characters::InputHandler::InputControlMode inputControlMode);

private:
    std::shared_ptr<Game::Characters::InputHandler::IInputControlModeService> m_inputControlModeService;
};

}  // namespace GRVN::Utils::Cheat::DebugMenus
