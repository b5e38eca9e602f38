/*
 * Switches the control scheme, storing the mode before the event so that listeners reading
 * CurrentMode get the new one.
 */
#include "Game/Characters/InputHandler/InputControlModeService.h"

namespace GRVN::Game::Characters::InputHandler {

void InputControlModeService::SetMode(InputControlMode mode) {
    if (mode == m_currentMode) {
        return;
    }
    m_currentMode = mode;
    m_onModeChanged.Invoke(mode);
}

}  // namespace GRVN::Game::Characters::InputHandler
