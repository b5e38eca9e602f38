/*
 * Queues what a window reports about one mouse button and replays it into TouchInput when polled.
 * m_buttonDown gates the queue, so finger 0 gets a press, then moves, then a release or cancel.
 * The held fingers stay out of that queue, as points to press and a count to lift.
 */
#include "engine/input/MouseTouchSource.h"

#include "engine/input/TouchInput.h"

namespace engine::input {
namespace {

// Motion events come by the dozen between two frames.
constexpr std::size_t EXPECTED_REPORTS = 64;

}  // namespace

MouseTouchSource::MouseTouchSource() {
    m_reports.reserve(EXPECTED_REPORTS);
}

void MouseTouchSource::ButtonDown(const glm::vec2& position) {
    if (m_buttonDown) {
        return;
    }
    m_buttonDown = true;
    m_reports.push_back({ReportKind::Press, position});
}

void MouseTouchSource::MoveTo(const glm::vec2& position) {
    if (!m_buttonDown) {
        return;
    }
    // Only where the pointer ends up this frame matters to the finger.
    if (!m_reports.empty() && m_reports.back().kind == ReportKind::Move) {
        m_reports.back().position = position;
        return;
    }
    m_reports.push_back({ReportKind::Move, position});
}

void MouseTouchSource::ButtonUp(const glm::vec2& position) {
    if (!m_buttonDown) {
        return;
    }
    // Has to come before the flag is cleared, since MoveTo drops moves while the button is up.
    MoveTo(position);
    m_buttonDown = false;
    m_reports.push_back({ReportKind::Release, position});
}

void MouseTouchSource::Cancel() {
    if (!m_buttonDown) {
        return;
    }
    m_buttonDown = false;
    m_reports.push_back({ReportKind::Cancel, glm::vec2(0.0f)});
}

void MouseTouchSource::HoldFingers(const std::vector<glm::vec2>& points) {
    if (m_heldFingers > 0) {
        return;
    }
    m_heldPresses = points;
    m_heldFingers = static_cast<int32_t>(points.size());
}

void MouseTouchSource::LiftFingers() {
    // Added, not assigned: a second lift before the poll finds m_heldFingers at 0 and must not
    // wipe out the first one's count.
    m_fingersToLift += m_heldFingers;
    m_heldFingers = 0;
}

void MouseTouchSource::Poll(TouchInput& input, int64_t) {
    // Lifts go first, so that a lift followed by a new hold before the same poll reaches
    // TouchInput as a release and then a press of each finger.
    for (int32_t i = 0; i < m_fingersToLift; ++i) {
        input.Release(FIRST_HELD_FINGER_ID + i);
    }
    m_fingersToLift = 0;
    for (std::size_t i = 0; i < m_heldPresses.size(); ++i) {
        input.Press(FIRST_HELD_FINGER_ID + static_cast<int32_t>(i), m_heldPresses[i]);
    }
    m_heldPresses.clear();
    for (const Report& report : m_reports) {
        switch (report.kind) {
            case ReportKind::Press:
                input.Press(FINGER_ID, report.position);
                break;
            case ReportKind::Move:
                input.Move(FINGER_ID, report.position);
                break;
            case ReportKind::Release:
                input.Release(FINGER_ID);
                break;
            case ReportKind::Cancel:
                input.Cancel(FINGER_ID);
                break;
        }
    }
    m_reports.clear();
}

}  // namespace engine::input
