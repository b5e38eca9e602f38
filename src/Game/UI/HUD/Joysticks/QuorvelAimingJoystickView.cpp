/*
 * Turns pointer events into the aiming stick's press, drag and release and moves the ring and knob
 * to match. An accepted press records the finger's starting point; drags are measured from it
 * until the release. The press, drag and release share m_down, so a refused press also silences
 * what follows it.
 */
#include "Game/UI/HUD/Joysticks/QuorvelAimingJoystickView.h"

#include <utility>

#include "Game/UI/HUD/Joysticks/JoystickRect.h"
#include "Game/UI/HUD/QuorvelAimingJoystick.h"

namespace GRVN::Game::UI::HUD {

void QuorvelAimingJoystickView::SetStick(std::shared_ptr<QuorvelAimingJoystick> stick) {
    m_stick = std::move(stick);
}

bool QuorvelAimingJoystickView::IsStickVisible() const {
    return m_stick && m_stick->IsVisible();
}

void QuorvelAimingJoystickView::OnPointerDown(const engine::ui::PointerEventData& data) {
    if (!data.screen || !IsStickVisible()) {
        return;
    }
    const auto rect = JoystickRect::Measure(GetGameObject(), *data.screen, data.position);
    if (!rect) {
        return;
    }
    // Set only once the rect is measured, so a failed press leaves no half-started touch.
    m_down = true;
    m_localStartingPoint = rect->StickPoint();
    m_stick->PointerDown();
    PlaceShotHint(glm::vec2(0.0f));
    PlaceBackground(glm::vec2(m_localStartingPoint.x - rect->size.x, m_localStartingPoint.y));
}

void QuorvelAimingJoystickView::OnDrag(const engine::ui::PointerEventData& data) {
    if (!m_down || !data.screen) {
        return;
    }
    const auto rect = JoystickRect::Measure(GetGameObject(), *data.screen, data.position);
    if (!rect) {
        return;
    }
    m_stick->Drag(rect->Normalize(rect->StickPoint() - m_localStartingPoint));
    glm::vec2 knob = BackgroundPoint(data);
    const float radius = 0.5f * BackgroundWidth();
    // Only the knob is clamped, not the delta given to the stick: in a ring 200 wide, a finger at
    // (300, 400) puts the knob at (60, 80).
    if (glm::length(knob) > radius) {
        knob = glm::length(knob) > 0.0f ? glm::normalize(knob) * radius : glm::vec2(0.0f);
    }
    PlaceShotHint(knob);
}

void QuorvelAimingJoystickView::OnPointerUp(const engine::ui::PointerEventData&) {
    if (!m_down) {
        return;
    }
    m_down = false;
    m_stick->PointerUp();
    ResetGraphics();
}

}  // namespace GRVN::Game::UI::HUD
