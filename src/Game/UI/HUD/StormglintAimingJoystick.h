#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace GRVN::Game::UI::HUD {

// The second control scheme's aiming stick: a horizontal drag turns the player (the controls
// apply the change of NormalizedDelta's x since the last frame times MaxAngle and the aim
// modifier), a drag upward past a threshold fires. Driven through PointerDown, Drag and
// PointerUp by the real HUD and by touch scripts. Main thread only.
class StormglintAimingJoystick {
public:
    // One point of the aim-modifier curve: at background delta y `distance`, `modifier`.
    struct AimModifierPoint {
        float distance = 0.0f;
        float modifier = 1.0f;
    };

    static constexpr float DEFAULT_DELTA_THRESHOLD = 0.001f;
    static constexpr float DEFAULT_MAX_ANGLE = 480.0f;
    static constexpr float DEFAULT_BACKGROUND_VERTICAL_THRESHOLD = 0.22f;
    static constexpr float DEFAULT_TOUCH_VERTICAL_THRESHOLD = 0.55f;

    bool HasSignificantDelta() const { return glm::length(NormalizedDelta()) > m_deltaThreshold; }
    // The drag delta over the stick's size; zero while not touched.
    glm::vec2 NormalizedDelta() const { return m_touched ? m_delta : glm::vec2(0.0f); }
    // Degrees of yaw per full normalised horizontal drag.
    float MaxAngle() const { return m_maxAngle; }
    void SetMaxAngle(float degrees) { m_maxAngle = degrees; }
    // 1 with fewer than two points; else the curve's modifier at the background delta's y,
    // clamped to its first and last points and linear in between. Points go in by distance.
    float GetAimingModifier() const;
    void SetAimModifierPoints(std::vector<AimModifierPoint> points) { m_aimModifierPoints = std::move(points); }
    // The background delta's y is above its threshold or the touch's screen y is.
    bool IsAnyVerticalThresholdReached() const;

    void SetFireAreaActive(bool active) { m_fireAreaActive = active; }
    bool IsFireAreaActive() const { return m_fireAreaActive; }
    // Whether the fire hint shows on the next touch; false also hides it at once.
    void EnableFireHint(bool enable);
    bool IsFireHintEnabled() const { return m_fireHintEnabled; }
    bool IsFireHintShown() const { return m_fireHintShown; }

    bool IsVisible() const { return m_visible; }
    // Hiding it ends a touch in progress.
    void SetVisible(bool visible);

    // `touchScreenPosition`: where the touch began, 0 to 1 across the screen.
    void PointerDown(const glm::vec2& touchScreenPosition);
    // `normalizedDelta`: the thumb's offset from where the touch began over the stick's size;
    // the stick's background stays put, so its delta is the same.
    void Drag(const glm::vec2& normalizedDelta);
    void PointerUp();

private:
    std::vector<AimModifierPoint> m_aimModifierPoints;
    glm::vec2 m_delta{0.0f};
    glm::vec2 m_touchScreenPosition{0.0f};
    float m_deltaThreshold = DEFAULT_DELTA_THRESHOLD;
    float m_maxAngle = DEFAULT_MAX_ANGLE;
    bool m_touched = false;
    bool m_visible = true;
    bool m_fireAreaActive = false;
    bool m_fireHintEnabled = true;
    bool m_fireHintShown = false;
};

}  // namespace GRVN::Game::UI::HUD
