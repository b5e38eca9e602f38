/*
 * Adds event forwarding to the engine's button: its pointer handlers end in PassThrough, which
 * sends the event to the target object unless a pass is already under way.
 */
#include "Utils/Buttons/ButtonExposed.h"

#include "engine/ui/ExecutePointerEvent.h"

namespace GRVN::Utils {

bool ButtonExposed::isPressed() const {
    // A button disabled or made non-interactable during a hold reads as not pressed, even if
    // IsHeld is still true.
    return IsActiveAndEnabled() && Interactable() && IsHeld();
}

void ButtonExposed::OnPointerDown(const engine::ui::PointerEventData& data) {
    Button::OnPointerDown(data);
    PassThrough(engine::ui::PointerEventKind::Down, data);
}

void ButtonExposed::OnPointerUp(const engine::ui::PointerEventData& data) {
    Button::OnPointerUp(data);
    PassThrough(engine::ui::PointerEventKind::Up, data);
}

void ButtonExposed::OnDrag(const engine::ui::PointerEventData& data) {
    PassThrough(engine::ui::PointerEventKind::Drag, data);
}

void ButtonExposed::PassThrough(engine::ui::PointerEventKind kind, const engine::ui::PointerEventData& data) {
    engine::GameObject* target = m_targetToPassThrough.Get();
    // If A passes to B and B back to A, each forwards once and A's second call returns here.
    if (!target || m_passingThrough) {
        return;
    }
    m_passingThrough = true;
    engine::ui::ExecutePointerEvent(*target, kind, data);
    m_passingThrough = false;
}

}  // namespace GRVN::Utils
