/*
 * Keeps one touch as raw deltas and publishes them through Refresh into the normalised values that
 * the queries read. PointerDown fixes the starting point, Drag moves the delta from it and
 * PointerUp zeroes that delta. An enabled fire hint follows the touch, shown by the press and
 * hidden by the release.
 */
#include "Game/UI/HUD/StormglintAimingJoystick.h"

#include <algorithm>
#include <utility>

namespace GRVN::Game::UI::HUD {

glm::vec2 StormglintAimingJoystick::GetAimingDirection() const {
    const float length = glm::length(m_normalizedDelta);
    return length > 1e-5f ? m_normalizedDelta / length : glm::vec2(0.0f);
}

float StormglintAimingJoystick::GetAimingModifier() const {
    const std::vector<AimingModifier>& points = m_aimingModifierPoints;
    if (points.size() < 2) {
        return 1.0f;
    }
    const float y = m_normalizedBgDelta.y;
    if (y <= points.front().distance) {
        return points.front().modifier;
    }
    if (y >= points.back().distance) {
        return points.back().modifier;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        const AimingModifier& a = points[i - 1];
        const AimingModifier& b = points[i];
        if (a.distance <= y && y <= b.distance) {
            const float span = b.distance - a.distance;
            // For points (0, 1) and (0.5, 0.2), a y of 0.25 gives t = 0.5 and a modifier of 0.6.
            // The span test avoids dividing by zero when both points share a distance.
            const float t = span > 0.0f ? std::clamp((y - a.distance) / span, 0.0f, 1.0f) : 0.0f;
            return a.modifier + t * (b.modifier - a.modifier);
        }
    }
    return 1.0f;
}

void StormglintAimingJoystick::SetAimingModifierPoints(std::vector<AimingModifier> points) {
    // GetAimingModifier takes the front and back as the lowest and highest distances and walks
    // neighbours between them, so it depends on this order.
    std::stable_sort(points.begin(), points.end(),
                     [](const AimingModifier& a, const AimingModifier& b) { return a.distance < b.distance; });
    m_aimingModifierPoints = std::move(points);
}

bool StormglintAimingJoystick::IsAnyVerticalThresholdReached() const {
    // With the default thresholds a press at y 0.6 passes without a drag, while one at 0.4 passes
    // once dragged up by more than 0.15.
    return m_normalizedBgDelta.y > m_verticalDeltaThreshold || m_normalizedPosition.y > m_verticalPositionThreshold;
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

void StormglintAimingJoystick::Refresh() {
    m_normalizedDelta = m_delta;
    m_normalizedBgDelta = m_deltaBg;
    m_normalizedPosition = m_startingPoint + m_delta;
}

void StormglintAimingJoystick::PointerDown(const glm::vec2& normalizedPosition) {
    if (!m_visible) {
        return;
    }
    m_touched = true;
    m_startingPoint = normalizedPosition;
    m_delta = glm::vec2(0.0f);
    m_deltaBg = glm::vec2(0.0f);
    Refresh();
    if (m_fireHintEnabled) {
        m_fireHintShown = true;
    }
}

void StormglintAimingJoystick::Drag(const glm::vec2& normalizedDelta, const glm::vec2& normalizedBgDelta) {
    if (!m_touched) {
        return;
    }
    m_delta = normalizedDelta;
    // Refresh runs before the ring's delta is stored: drags with a ring y of 0.1 and then 0.3
    // leave m_normalizedBgDelta at 0.1.
    Refresh();
    m_deltaBg = normalizedBgDelta;
}

void StormglintAimingJoystick::PointerUp() {
    if (!m_touched) {
        return;
    }
    m_touched = false;
    m_delta = glm::vec2(0.0f);
    // With the delta at zero, this puts m_normalizedPosition back at the starting point.
    Refresh();
    if (m_fireHintEnabled) {
        m_fireHintShown = false;
    }
}

}  // namespace GRVN::Game::UI::HUD
