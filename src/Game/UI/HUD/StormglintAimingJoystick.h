#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace GRVN::Game::UI::HUD {

// The second control scheme's aiming stick: a horizontal drag turns the player (the controls
// apply the change of NormalizedDelta's x since the last frame times MaxAngle and the aim
// modifier), and a touch that started high on the stick or was dragged upward past a threshold
// fires. It keeps one touch as normalised values; StormglintAimingJoystickView turns pointer
// events into them, and tests and scripts may drive it directly. Main thread only.
class StormglintAimingJoystick {
public:
    // One point of the aim-modifier curve: at a normalised upward drag `distance`, the turn rate
    // is multiplied by `modifier`.
    struct AimingModifier {
        float distance = 0.0f;
        float modifier = 1.0f;
    };

    static constexpr float DEFAULT_DELTA_THRESHOLD = 0.001f;
    static constexpr float DEFAULT_MAX_ANGLE = 480.0f;
    static constexpr float DEFAULT_VERTICAL_DELTA_THRESHOLD = 0.22f;
    static constexpr float DEFAULT_VERTICAL_POSITION_THRESHOLD = 0.55f;

    // The drag's length is strictly above the threshold.
    bool HasSignificantDelta() const { return glm::length(m_normalizedDelta) > m_deltaThreshold; }
    // The drag as a unit vector; zero when its length is at most 1e-5.
    glm::vec2 GetAimingDirection() const;
    // The drag from where the touch began, over the stick's size; zero while no touch is down.
    const glm::vec2& NormalizedDelta() const { return m_normalizedDelta; }
    // The drag in the background ring's space over the ring's size, as of the drag event before
    // the last one (the ring's delta is stored after the refresh). It keeps its value after the
    // touch ends and is cleared by the next press.
    const glm::vec2& NormalizedBgDelta() const { return m_normalizedBgDelta; }
    // Where the finger is on the stick, 0..1 from its lower-left corner.
    const glm::vec2& NormalizedPosition() const { return m_normalizedPosition; }

    // Degrees of yaw per horizontal drag across the whole stick, before the modifier.
    float MaxAngle() const { return m_maxAngle; }
    void SetMaxAngle(float degrees) { m_maxAngle = degrees; }
    float DeltaThreshold() const { return m_deltaThreshold; }
    void SetDeltaThreshold(float threshold) { m_deltaThreshold = threshold; }

    // The curve's multiplier at NormalizedBgDelta's y: 1 with fewer than two points; the first
    // (last) point's value at or below (above) its distance; linear between the first pair of
    // neighbours that holds y. Neighbours at one distance give the nearer point's value, the
    // lower one, as y can only reach them at that distance. 1 for a y that compares with nothing.
    float GetAimingModifier() const;
    // Kept sorted by distance (points of one distance in the given order).
    void SetAimingModifierPoints(std::vector<AimingModifier> points);
    const std::vector<AimingModifier>& AimingModifierPoints() const { return m_aimingModifierPoints; }
    // NormalizedBgDelta's y is above its threshold or NormalizedPosition's y is (both strict).
    bool IsAnyVerticalThresholdReached() const;

    void SetFireAreaActive(bool active) { m_fireAreaActive = active; }
    bool IsFireAreaActive() const { return m_fireAreaActive; }
    // Whether the fire hint shows on the next press; false also hides it at once.
    void EnableFireHint(bool enable);
    bool IsFireHintEnabled() const { return m_fireHintEnabled; }
    bool IsFireHintShown() const { return m_fireHintShown; }

    bool IsVisible() const { return m_visible; }
    // Hiding it ends a touch in progress.
    void SetVisible(bool visible);
    bool IsTouched() const { return m_touched; }

    // `normalizedPosition`: where the finger went down, over the stick's size from its
    // lower-left corner. Ignored while hidden.
    void PointerDown(const glm::vec2& normalizedPosition);
    // `normalizedDelta`: the finger from where it went down, over the stick's size;
    // `normalizedBgDelta`: the finger in the ring's space over the ring's size. Ignored without
    // a touch.
    void Drag(const glm::vec2& normalizedDelta, const glm::vec2& normalizedBgDelta);
    // For a ring that stays under the finger's start: its delta is the stick's.
    void Drag(const glm::vec2& normalizedDelta) { Drag(normalizedDelta, normalizedDelta); }
    void PointerUp();

private:
    void Refresh();

    std::vector<AimingModifier> m_aimingModifierPoints;
    glm::vec2 m_startingPoint{0.0f};
    glm::vec2 m_delta{0.0f};
    glm::vec2 m_deltaBg{0.0f};
    glm::vec2 m_normalizedDelta{0.0f};
    glm::vec2 m_normalizedBgDelta{0.0f};
    glm::vec2 m_normalizedPosition{0.0f};
    float m_deltaThreshold = DEFAULT_DELTA_THRESHOLD;
    float m_maxAngle = DEFAULT_MAX_ANGLE;
    float m_verticalDeltaThreshold = DEFAULT_VERTICAL_DELTA_THRESHOLD;
    float m_verticalPositionThreshold = DEFAULT_VERTICAL_POSITION_THRESHOLD;
    bool m_touched = false;
    bool m_visible = true;
    bool m_fireAreaActive = false;
    bool m_fireHintEnabled = true;
    bool m_fireHintShown = false;
};

}  // namespace GRVN::Game::UI::HUD
