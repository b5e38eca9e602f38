#include "engine/input/KeyInput.h"

#include <algorithm>

namespace engine::input {
namespace {

// A few keys change between two frames at most; a script may press many at once.
constexpr std::size_t EXPECTED_REPORTS = 16;

}  // namespace

KeyInput::KeyInput() {
    m_reports.reserve(EXPECTED_REPORTS);
    m_applying.reserve(EXPECTED_REPORTS);
}

void KeyInput::Press(Key key) {
    m_reports.push_back({key, true});
}

void KeyInput::Release(Key key) {
    m_reports.push_back({key, false});
}

void KeyInput::ReleaseAll() {
    // Presses still waiting would otherwise hold their keys after the releases.
    std::erase_if(m_reports, [](const Report& report) { return report.down; });
    for (std::size_t i = 0; i < m_held.size(); ++i) {
        if (m_held.test(i)) {
            m_reports.push_back({static_cast<Key>(i), false});
        }
    }
}

void KeyInput::Age() {
    m_wentDown.reset();
    m_wentUp.reset();
}

void KeyInput::ApplyReports() {
    // A report that must wait goes back, ahead of anything reported later for its key.
    m_applying.swap(m_reports);
    m_reports.clear();
    for (const Report& report : m_applying) {
        const std::size_t index = Index(report.key);
        const bool waiting = std::any_of(m_reports.begin(), m_reports.end(),
                                         [index](const Report& other) { return Index(other.key) == index; });
        if (waiting) {
            m_reports.push_back(report);
        } else if (report.down == m_held.test(index)) {
            continue;
        } else if (m_wentDown.test(index) || m_wentUp.test(index)) {
            m_reports.push_back(report);
        } else {
            m_held.set(index, report.down);
            (report.down ? m_wentDown : m_wentUp).set(index);
        }
    }
    m_applying.clear();
}

}  // namespace engine::input
