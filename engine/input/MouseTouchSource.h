#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/input/ITouchSource.h"

namespace engine::input {

// One mouse button as one finger: a window reports the button's presses, the pointer's moves
// and the button's releases in screen points, and the next poll hands them on in that order as
// the finger's press, moves and release. Moves while the button is up, presses while it is
// down and releases while it is up are dropped. Main thread only.
class MouseTouchSource : public ITouchSource {
public:
    static constexpr int32_t FINGER_ID = 0;

    MouseTouchSource();

    void ButtonDown(const glm::vec2& position);
    void MoveTo(const glm::vec2& position);
    // Moves the finger to where the button came up, then lifts it.
    void ButtonUp(const glm::vec2& position);
    // The window lost the pointer (focus gone, window closed) while the button was down.
    void Cancel();

    bool IsButtonDown() const { return m_buttonDown; }

    // Extra fingers a key holds down (a desktop stand-in for a several-finger gesture): fingers
    // 1, 2, ... pressed at the given points, handed on at the next poll; lifting releases them.
    // Holding again while they are down does nothing.
    static constexpr int32_t FIRST_HELD_FINGER_ID = 1;
    void HoldFingers(const std::vector<glm::vec2>& points);
    void LiftFingers();

    void Poll(TouchInput& input, int64_t frame) override;

private:
    enum class ReportKind : int32_t { Press = 0, Move = 1, Release = 2, Cancel = 3 };
    struct Report {
        ReportKind kind = ReportKind::Press;
        glm::vec2 position{0.0f};
    };

    bool m_buttonDown = false;
    std::vector<Report> m_reports;
    std::vector<glm::vec2> m_heldPresses;
    int32_t m_heldFingers = 0;
    int32_t m_fingersToLift = 0;
};

}  // namespace engine::input
