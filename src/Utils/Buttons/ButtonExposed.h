#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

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

protected:
    // After all per-frame work: remember whether the button is held.
    void LateUpdate() override { m_wasPressed = isPressed(); }

private:
    engine::Ref<engine::GameObject> m_targetToPassThrough;
    bool m_wasPressed = false;
};

}  // namespace GRVN::Utils
