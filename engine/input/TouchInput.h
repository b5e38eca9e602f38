#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/ITouchSource.h"
#include "engine/input/KeyInput.h"
#include "engine/input/Touch.h"

namespace engine {
class Application;
}

namespace engine::input {

// The touches of the current frame. At the Input stage of each frame it drops the touches that
// ended, marks the others stationary, polls its source and then applies, in order, the presses,
// moves and releases reported since the previous frame. Every phase lasts at least one frame:
// a release (or a new press) of a finger that began (or ended) this frame waits for the next.
// Reports that do not fit the finger's state (a press of a finger that is down, a move or
// release of one that is not) are dropped. It also settles the keys its sources hold (a
// desktop's keyboard, a script's key commands), at the same stage and just before the touches.
// Main thread only.
class TouchInput {
public:
    // Hooks itself into the application's Input stage until it is destroyed.
    explicit TouchInput(Application& application);
    ~TouchInput();
    TouchInput(const TouchInput&) = delete;
    TouchInput& operator=(const TouchInput&) = delete;

    void SetSource(std::unique_ptr<ITouchSource> source) { m_source = std::move(source); }
    ITouchSource* Source() const { return m_source.get(); }

    const std::vector<Touch>& Touches() const { return m_touches; }
    std::size_t TouchCount() const { return m_touches.size(); }
    std::optional<Touch> FindTouch(int32_t fingerId) const;

    KeyInput& Keys() { return m_keys; }
    const KeyInput& Keys() const { return m_keys; }

    // Reports of a source, applied at the next Input stage (or this one, during the poll).
    void Press(int32_t fingerId, const glm::vec2& position);
    void Move(int32_t fingerId, const glm::vec2& position);
    void Release(int32_t fingerId);
    void Cancel(int32_t fingerId);

private:
    enum class ReportKind : int32_t { Press = 0, Move = 1, Release = 2, Cancel = 3 };
    struct Report {
        ReportKind kind = ReportKind::Press;
        int32_t fingerId = 0;
        glm::vec2 position{0.0f};
    };

    void OnInput();
    void Age();
    void ApplyReports();
    // False when the report has to wait for the next frame.
    bool Apply(const Report& report);
    Touch* Find(int32_t fingerId);
    bool IsWaiting(int32_t fingerId) const;

    Application& m_application;
    std::unique_ptr<ITouchSource> m_source;
    KeyInput m_keys;
    std::vector<Touch> m_touches;
    std::vector<Report> m_reports;
    std::vector<Report> m_applying;
};

}  // namespace engine::input
