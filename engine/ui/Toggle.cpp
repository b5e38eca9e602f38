/*
 * Flips a switch on a click and stores the new state before notifying listeners, who hear only
 * real changes.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool isOn) {
    if (m_isOn == isOn) {
        return;
    }
    m_isOn = isOn;
    onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!m_isOn);
    }
}

}  // namespace engine::ui
