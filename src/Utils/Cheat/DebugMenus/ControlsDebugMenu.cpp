/*
 * Builds a page of two buttons, each tied to one input mode. Initialize looks up the mode service
 * once and keeps it in a member; the click callbacks pass their mode to SelectControl, which reads
 * that member when the click comes.
 */
#include "Utils/Cheat/DebugMenus/ControlsDebugMenu.h"

#include "Game/Characters/InputHandler/IInputControlModeService.h"
#include "QModules/Tavrel/DebugMenuTypes.h"
#include "QModules/Tavrel/IContainer.h"
#include "Services/Persistency/Memory/IMemoryPersistencyService.h"
#include "engine/di/Container.h"

namespace GRVN::Utils::Cheat::DebugMenus {

TAVREL_DEBUG_MENU(ControlsDebugMenu)

using Game::Characters::InputHandler::InputControlMode;

void ControlsDebugMenu::Initialize() {
    m_inputControlModeService = DiContainer()->TryResolve<Game::Characters::InputHandler::IInputControlModeService>();
    // Resolved as the page always has, though nothing here uses it.
    DiContainer()->TryResolve<Services::Persistency::Memory::IMemoryPersistencyService>();
    ::Tavrel::IContainer& container = *Container();
    container.Label("Controls");
    container.Button("Quorvel").OnClick([this] { SelectControl(InputControlMode::Quorvel); }).HideMenuOnClick();
    container.Button("Storm Glint").OnClick([this] { SelectControl(InputControlMode::Stormglint); }).HideMenuOnClick();
}

void ControlsDebugMenu::SelectControl(InputControlMode inputControlMode) {
    // The lookup may have found no service. The buttons are built all the same, and a click then
    // changes no mode and only hides the menu.
    if (m_inputControlModeService) {
        m_inputControlModeService->SetMode(inputControlMode);
    }
}

}  // namespace GRVN::Utils::Cheat::DebugMenus
