/*
 * Turns the reports queued by Press, Move, Release and Cancel into one list of touches per frame.
 * The source is polled inside the Input stage, before the reports are applied, so what it reports
 * still counts for this frame. A report that comes too early for its finger goes back into
 * m_reports, and that finger's later reports queue up behind it, which keeps them in order.
 */
#include "engine/input/TouchInput.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace engine::input {
namespace {

constexpr std::size_t EXPECTED_FINGERS = 10;

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

TouchInput::TouchInput(Application& application) : m_application(application) {
    m_touches.reserve(EXPECTED_FINGERS);
    m_reports.reserve(EXPECTED_FINGERS);
    m_applying.reserve(EXPECTED_FINGERS);
    m_application.AddPhaseCallback(FramePhase::Input, Delegate<>::From(this, &TouchInput::OnInput));
}

TouchInput::~TouchInput() {
    m_application.RemovePhaseCallback(FramePhase::Input, Delegate<>::From(this, &TouchInput::OnInput));
}

std::optional<Touch> TouchInput::FindTouch(int32_t fingerId) const {
    for (const Touch& touch : m_touches) {
        if (touch.fingerId == fingerId) {
            return touch;
        }
    }
    return std::nullopt;
}

void TouchInput::Press(int32_t fingerId, const glm::vec2& position) {
    m_reports.push_back({ReportKind::Press, fingerId, position});
}

void TouchInput::Move(int32_t fingerId, const glm::vec2& position) {
    m_reports.push_back({ReportKind::Move, fingerId, position});
}

void TouchInput::Release(int32_t fingerId) {
    m_reports.push_back({ReportKind::Release, fingerId, {}});
}

void TouchInput::Cancel(int32_t fingerId) {
    m_reports.push_back({ReportKind::Cancel, fingerId, {}});
}

void TouchInput::OnInput() {
    // Must run before ApplyReports: ageing afterwards would turn this frame's Began into
    // Stationary before anyone saw it.
    Age();
    m_keys.Age();
    if (m_source) {
        m_source->Poll(*this, m_application.GetTime().FrameCount());
    }
    m_keys.ApplyReports();
    ApplyReports();
}

void TouchInput::Age() {
    std::erase_if(m_touches, [](const Touch& touch) { return IsOver(touch.phase); });
    for (Touch& touch : m_touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
}

void TouchInput::ApplyReports() {
    // Reports that must wait go back into m_reports, ahead of anything reported later.
    m_applying.swap(m_reports);
    m_reports.clear();
    for (const Report& report : m_applying) {
        // IsWaiting sees only what this loop has put back. If finger 3 reports press, release,
        // press in one frame, the first press applies and the release waits; the second press then
        // waits too, instead of being dropped because the finger is down.
        if (IsWaiting(report.fingerId) || !Apply(report)) {
            m_reports.push_back(report);
        }
    }
    m_applying.clear();
}

bool TouchInput::IsWaiting(int32_t fingerId) const {
    return std::any_of(m_reports.begin(), m_reports.end(),
                       [fingerId](const Report& report) { return report.fingerId == fingerId; });
}

bool TouchInput::Apply(const Report& report) {
    Touch* touch = Find(report.fingerId);
    switch (report.kind) {
        case ReportKind::Press:
            if (!touch) {
                m_touches.push_back({report.fingerId, TouchPhase::Began, report.position, glm::vec2(0.0f)});
                return true;
            }
            // True drops the press of a finger that is down; false makes the press wait until Age
            // has removed the touch that ended this frame.
            return !IsOver(touch->phase);
        case ReportKind::Move:
            if (touch && !IsOver(touch->phase) && touch->position != report.position) {
                // Adds up over a frame's moves: from (10, 10) to (15, 10) to (18, 12) gives (8,
                // 2).
                touch->deltaPosition += report.position - touch->position;
                touch->position = report.position;
                // A move in the press's own frame changes position and delta but must not hide
                // Began.
                if (touch->phase != TouchPhase::Began) {
                    touch->phase = TouchPhase::Moved;
                }
            }
            return true;
        case ReportKind::Release:
        case ReportKind::Cancel:
            if (!touch || IsOver(touch->phase)) {
                return true;
            }
            // Ending the touch now would overwrite Began, so the report waits one frame.
            if (touch->phase == TouchPhase::Began) {
                return false;
            }
            touch->phase = report.kind == ReportKind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
    }
    return true;
}

Touch* TouchInput::Find(int32_t fingerId) {
    for (Touch& touch : m_touches) {
        if (touch.fingerId == fingerId) {
            return &touch;
        }
    }
    return nullptr;
}

}  // namespace engine::input
