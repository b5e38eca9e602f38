/*
 * Turns each touch into at most one request, a button press or a fire, which waits in a flag for
 * the controls to read and reset.
 */
#include "Game/UI/HUD/QuorvelAimingJoystick.h"

namespace GRVN::Game::UI::HUD {

bool QuorvelAimingJoystick::HasSignificantDelta() const {
    return glm::length(m_delta) > m_deltaThreshold;
}

glm::vec2 QuorvelAimingJoystick::GetAimingDirection() const {
    const float length = glm::length(m_delta);
    return length > 1e-5f ? m_delta / length : glm::vec2(0.0f);
}

void QuorvelAimingJoystick::SetVisible(bool visible) {
    m_visible = visible;
    if (!visible) {
        // PointerUp is not used here because it would schedule a press or a fire.
        m_touched = false;
        m_aimed = false;
        m_delta = glm::vec2(0.0f);
    }
}

void QuorvelAimingJoystick::PointerDown() {
    if (!m_visible) {
        return;
    }
    m_touched = true;
    m_aimed = false;
    m_delta = glm::vec2(0.0f);
}

void QuorvelAimingJoystick::Drag(const glm::vec2& normalizedDelta) {
    if (m_touched) {
        m_delta = normalizedDelta;
    }
}

void QuorvelAimingJoystick::PointerUp() {
    if (!m_touched) {
        return;
    }
    // Judged before the touch state is cleared below. An aimed touch brought back to length 0.02,
    // under the default threshold of 0.03, schedules nothing.
    if (!m_aimed) {
        m_scheduledButtonPressed = true;
    } else if (HasSignificantDelta()) {
        m_scheduledFire = true;
    }
    m_touched = false;
    m_aimed = false;
    m_delta = glm::vec2(0.0f);
}

}  // namespace GRVN::Game::UI::HUD
