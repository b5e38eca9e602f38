/*
 * Switches the control scheme, storing it before notifying so that listeners reading CurrentMode
 * get the new one.
 */
#include "Services/InputControl/InputControlModeService.h"

namespace GRVN::Services::InputControl {

void InputControlModeService::SetMode(InputControlMode mode) {
    if (mode == m_currentMode) {
        return;
    }
    m_currentMode = mode;
    m_onModeChanged.Invoke(mode);
}

}  // namespace GRVN::Services::InputControl
