#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventKind.h"

namespace GRVN::Utils {

// A button that tells whether it is held and whether the press began this frame, and passes
// its pointer events on to another object.
class ButtonExposed : public engine::ui::Button {
public:
    // Active, interactable and held down now.
    bool isPressed() const;
    // Held down now and not held at the end of the previous frame.
    bool isPressedThisFrame() const { return isPressed() && !m_wasPressed; }

    void SetTargetToPassThrough(engine::Ref<engine::GameObject> target) { m_targetToPassThrough = std::move(target); }
    const engine::Ref<engine::GameObject>& TargetToPassThrough() const { return m_targetToPassThrough; }

    // The button's own handling, then the same event for the target's handlers.
    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;
    // Only passed on.
    void OnDrag(const engine::ui::PointerEventData& data) override;

protected:
    // After all per-frame work: remember whether the button is held.
    void LateUpdate() override { m_wasPressed = isPressed(); }

private:
    void PassThrough(engine::ui::PointerEventKind kind, const engine::ui::PointerEventData& data);

    engine::Ref<engine::GameObject> m_targetToPassThrough;
    bool m_wasPressed = false;
    // Set while an event is being passed on, so that a target that leads back here (itself, or
    // a chain of buttons passing to each other) does not recurse without end.
    bool m_passingThrough = false;
};

}  // namespace GRVN::Utils
