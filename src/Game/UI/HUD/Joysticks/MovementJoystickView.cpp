/*
 * Passes touches on the stick's rect to the stick and draws the knob under the finger. An accepted
 * down sets m_down, and drags or ups without it are ignored. Follow serves both the down and the
 * drags, taking the stick's value from the whole rect but the knob's place from the ring.
 */
#include "Game/UI/HUD/Joysticks/MovementJoystickView.h"

#include <utility>

#include "Game/UI/HUD/Joysticks/JoystickRect.h"
#include "Game/UI/HUD/MovementJoystick.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace GRVN::Game::UI::HUD {

void MovementJoystickView::SetStick(std::shared_ptr<MovementJoystick> stick) {
    m_stick = std::move(stick);
}

bool MovementJoystickView::IsStickVisible() const {
    return m_stick && m_stick->IsVisible();
}

std::optional<MovementJoystickView::ScreenCircle> MovementJoystickView::ScreenCircleOn(
    const engine::platform::Screen& screen) const {
    const auto placement = engine::ui::RectTransform::PlacementOf(GetGameObject(), screen);
    if (!IsStickVisible() || !placement || placement->rect.width <= 0.0f) {
        return std::nullopt;
    }
    const engine::math::Rect rect = placement->ScreenRect();
    return ScreenCircle{rect.Min() + 0.5f * rect.Size(), 0.5f * rect.width};
}

void MovementJoystickView::OnPointerDown(const engine::ui::PointerEventData& data) {
    if (!data.screen || !IsStickVisible()) {
        return;
    }
    m_down = true;
    m_stick->PointerDown();
    Follow(data);
}

void MovementJoystickView::OnDrag(const engine::ui::PointerEventData& data) {
    if (m_down) {
        Follow(data);
    }
}

void MovementJoystickView::Follow(const engine::ui::PointerEventData& data) {
    if (!data.screen) {
        return;
    }
    const auto rect = JoystickRect::Measure(GetGameObject(), *data.screen, data.position);
    if (!rect) {
        return;
    }
    // The half-size shift inside StickPoint cancels out here, leaving the offset from the rect's
    // pivot.
    const glm::vec2 offset = rect->StickPoint() - 0.5f * rect->size;
    // Both axes are divided by half the width, so 50 right and 100 up in a rect 200 wide gives
    // (0.5, 1). Nothing is clamped here, and a finger beyond the rim passes values above 1.
    m_stick->Drag(offset / (0.5f * rect->size.x));
    const float radius = 0.5f * BackgroundWidth();
    glm::vec2 knob = BackgroundPoint(data);
    // Holds the knob's centre inside the ring: at radius 60, (120, 0) becomes (60, 0). The test
    // also keeps a zero vector away from normalize.
    if (glm::length(knob) > radius) {
        knob = glm::normalize(knob) * radius;
    }
    PlaceShotHint(knob);
}

void MovementJoystickView::OnPointerUp(const engine::ui::PointerEventData&) {
    if (!m_down) {
        return;
    }
    // Visibility is not checked, so a stick hidden during a touch still gets its up.
    m_down = false;
    m_stick->PointerUp();
    ResetGraphics();
}

}  // namespace GRVN::Game::UI::HUD
