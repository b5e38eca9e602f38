#pragma once

#include <memory>

#include "Game/UI/HUD/Joysticks/AJoystickView.h"

namespace GRVN::Game::UI::HUD {

class QuorvelAimingJoystick;

// The first scheme's aiming stick on the screen. Pointer down: the ring jumps to
// (start.x - stick width, start.y), which puts it under the finger when it is anchored to the
// stick's lower-right corner, and the knob to its centre. Drag: the stick gets the finger's
// delta from its start over the stick's size, and the knob follows the finger within the ring.
// Up: the stick takes the release, the graphics go back.
class QuorvelAimingJoystickView : public AJoystickView {
public:
    // The stick whose touches this view takes; until it is set the view stays hidden.
    void SetStick(std::shared_ptr<QuorvelAimingJoystick> stick);
    const std::shared_ptr<QuorvelAimingJoystick>& Stick() const { return m_stick; }

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnDrag(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;

protected:
    bool IsStickVisible() const override;

private:
    std::shared_ptr<QuorvelAimingJoystick> m_stick;
    glm::vec2 m_localStartingPoint{0.0f};
    bool m_down = false;
};

}  // namespace GRVN::Game::UI::HUD
