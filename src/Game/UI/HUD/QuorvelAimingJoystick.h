#pragma once

#include <glm/glm.hpp>

namespace GRVN::Game::UI::HUD {

// The first control scheme's aiming stick. A touch that ends without having aimed is a tap and
// schedules a button press; a touch that aimed (the controls call TriggerAiming while its delta
// is significant) schedules a fire when it ends while its delta is still significant. The
// scheduled flags stay until the controls reset them. Driven through PointerDown, Drag and
// PointerUp by the real HUD and by touch scripts. Main thread only.
class QuorvelAimingJoystick {
public:
    static constexpr float DEFAULT_DELTA_THRESHOLD = 0.03f;

    bool HasScheduledButtonPressed() const { return m_scheduledButtonPressed; }
    void ResetScheduledButtonPressed() { m_scheduledButtonPressed = false; }
    bool HasScheduledFire() const { return m_scheduledFire; }
    void ResetScheduledFire() { m_scheduledFire = false; }

    // The burst fire mode: only a tap or the release of a drag fires, always as a burst.
    bool IsQuorvelFireMode() const { return m_quorvelFireMode; }
    void SetQuorvelFireMode(bool enabled) { m_quorvelFireMode = enabled; }
    float DeltaThreshold() const { return m_deltaThreshold; }
    void SetDeltaThreshold(float threshold) { m_deltaThreshold = threshold; }

    // The drag delta is longer than the threshold.
    bool HasSignificantDelta() const;
    // The drag delta as a unit vector; zero when its length is at most 1e-5.
    glm::vec2 GetAimingDirection() const;
    // The current touch aimed: its release schedules a fire instead of a button press.
    void TriggerAiming() { m_aimed = m_touched; }

    bool IsVisible() const { return m_visible; }
    // Hiding it drops a touch in progress without scheduling anything.
    void SetVisible(bool visible);

    void PointerDown();
    // `normalizedDelta`: the thumb's offset from where the touch began over the stick's radius.
    void Drag(const glm::vec2& normalizedDelta);
    void PointerUp();

private:
    glm::vec2 m_delta{0.0f};
    float m_deltaThreshold = DEFAULT_DELTA_THRESHOLD;
    bool m_quorvelFireMode = true;
    bool m_scheduledButtonPressed = false;
    bool m_scheduledFire = false;
    bool m_touched = false;
    bool m_aimed = false;
    bool m_visible = true;
};

}  // namespace GRVN::Game::UI::HUD
