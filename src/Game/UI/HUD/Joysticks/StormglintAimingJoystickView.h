#pragma once

#include <memory>

#include "Game/UI/HUD/Joysticks/AJoystickView.h"

namespace engine {
class GameObject;
}

namespace GRVN::Game::UI::HUD {

class StormglintAimingJoystick;

// The second scheme's aiming stick on the screen. Pointer down and up place the ring and the
// knob as the first scheme's view does; a drag hands the stick the finger's delta over the
// stick's size and its place in the ring over the ring's size, and puts the knob there: within
// the ring's radius sideways and below its centre, unbounded above it. The fire hint and the
// fire area follow the stick's flags each frame.
class StormglintAimingJoystickView : public AJoystickView {
public:
    // The stick whose touches this view takes; until it is set the view stays hidden.
    void SetStick(std::shared_ptr<StormglintAimingJoystick> stick);
    const std::shared_ptr<StormglintAimingJoystick>& Stick() const { return m_stick; }

    void SetHints(engine::Ref<engine::GameObject> fireHint, engine::Ref<engine::GameObject> fireArea);

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnDrag(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;

    // Where the knob goes for a finger at `point` of the ring's space, for a ring `width` wide.
    static glm::vec2 KnobPosition(const glm::vec2& point, float width);

protected:
    bool IsStickVisible() const override;
    void Update() override;

private:
    void ShowHints();

    std::shared_ptr<StormglintAimingJoystick> m_stick;
    engine::Ref<engine::GameObject> m_fireHint;
    engine::Ref<engine::GameObject> m_fireArea;
    glm::vec2 m_startingPoint{0.0f};
    bool m_down = false;
};

}  // namespace GRVN::Game::UI::HUD
