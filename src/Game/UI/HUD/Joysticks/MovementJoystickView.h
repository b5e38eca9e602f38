#pragma once

#include <memory>
#include <optional>

#include "Game/UI/HUD/Joysticks/AJoystickView.h"

namespace engine::platform {
class Screen;
}

namespace GRVN::Game::UI::HUD {

class MovementJoystick;

// The movement stick on the screen: a fixed stick whose centre is its rect's centre. The finger's
// offset from the centre over half the stick's width is the stick's deflection, from the press
// on (a thumb pressed off-centre already deflects it); the knob follows the finger within the
// ring, and both return when it lifts.
class MovementJoystickView : public AJoystickView {
public:
    // The stick whose touches this view takes; until it is set the view stays hidden.
    void SetStick(std::shared_ptr<MovementJoystick> stick);
    const std::shared_ptr<MovementJoystick>& Stick() const { return m_stick; }

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnDrag(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;

    // The stick's centre and half its width in screen points, for a finger that presses it
    // from elsewhere (the desktop's keys); nothing while the stick is hidden or not on a
    // screen-space canvas.
    struct ScreenCircle {
        glm::vec2 centre{0.0f};
        float radius = 0.0f;
    };
    std::optional<ScreenCircle> ScreenCircleOn(const engine::platform::Screen& screen) const;

protected:
    bool IsStickVisible() const override;

private:
    void Follow(const engine::ui::PointerEventData& data);

    std::shared_ptr<MovementJoystick> m_stick;
    bool m_down = false;
};

}  // namespace GRVN::Game::UI::HUD
