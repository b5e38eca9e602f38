#include "Game/UI/HUD/StormglintAimingJoystick.h"

namespace GRVN::Game::UI::HUD {

float StormglintAimingJoystick::GetAimingModifier() const {
    if (m_aimModifierPoints.size() < 2) {
        return 1.0f;
    }
    const float y = m_touched ? m_delta.y : 0.0f;
    if (y <= m_aimModifierPoints.front().distance) {
        return m_aimModifierPoints.front().modifier;
    }
    for (std::size_t i = 1; i < m_aimModifierPoints.size(); ++i) {
        const AimModifierPoint& from = m_aimModifierPoints[i - 1];
        const AimModifierPoint& to = m_aimModifierPoints[i];
        if (y <= to.distance) {
            const float span = to.distance - from.distance;
            const float t = span > 0.0f ? (y - from.distance) / span : 1.0f;
            return from.modifier + (to.modifier - from.modifier) * t;
        }
    }
    return m_aimModifierPoints.back().modifier;
}

bool StormglintAimingJoystick::IsAnyVerticalThresholdReached() const {
    if (!m_touched) {
        return false;
    }
    return m_delta.y > DEFAULT_BACKGROUND_VERTICAL_THRESHOLD ||
           m_touchScreenPosition.y > DEFAULT_TOUCH_VERTICAL_THRESHOLD;
}

void StormglintAimingJoystick::EnableFireHint(bool enable) {
    m_fireHintEnabled = enable;
    if (!enable) {
        m_fireHintShown = false;
    }
}

void StormglintAimingJoystick::SetVisible(bool visible) {
    m_visible = visible;
    if (!visible) {
        PointerUp();
    }
}

void StormglintAimingJoystick::PointerDown(const glm::vec2& touchScreenPosition) {
    if (!m_visible) {
        return;
    }
    m_touched = true;
    m_delta = glm::vec2(0.0f);
    m_touchScreenPosition = touchScreenPosition;
    m_fireHintShown = m_fireHintEnabled;
}

void StormglintAimingJoystick::Drag(const glm::vec2& normalizedDelta) {
    if (m_touched) {
        m_delta = normalizedDelta;
    }
}

void StormglintAimingJoystick::PointerUp() {
    m_touched = false;
    m_delta = glm::vec2(0.0f);
    m_fireHintShown = false;
}

}  // namespace GRVN::Game::UI::HUD
