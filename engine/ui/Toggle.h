#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// An on/off switch; a click flips it while it is active, enabled and interactable.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return m_isOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn) { m_isOn = isOn; }

    void OnPointerClick(const PointerEventData& data) override;

    UiEvent<bool> onValueChanged;

private:
    bool m_isOn = false;
};

}  // namespace engine::ui
