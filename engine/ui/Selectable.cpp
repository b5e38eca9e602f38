/*
 * Tracks whether a control is held. A press counts only while the control can be used, but a
 * release clears the flag without any check, so a control disabled in mid-press does not stay
 * held.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (!interactable) {
        m_held = false;
    }
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::EffectOn(GetGameObject()).interactable;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        m_held = true;
    }
}

void Selectable::OnPointerUp(const PointerEventData&) {
    m_held = false;
}

}  // namespace engine::ui
