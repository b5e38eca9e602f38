/*
 * Turns delivered clicks into onClick and accepts drags without acting on them.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::OnDrag(const PointerEventData&) {}

}  // namespace engine::ui
