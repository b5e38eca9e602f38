#include "engine/ui/Button.h"

namespace engine::ui {

void Button::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable) {
        m_held = false;
    }
}

void Button::OnPointerDown(const PointerEventData&) {
    if (IsActiveAndEnabled() && m_interactable) {
        m_held = true;
    }
}

void Button::OnPointerUp(const PointerEventData&) {
    const bool wasHeld = m_held;
    m_held = false;
    if (wasHeld && IsActiveAndEnabled() && m_interactable) {
        onClick.Invoke();
    }
}

void Button::OnDrag(const PointerEventData&) {}

}  // namespace engine::ui
