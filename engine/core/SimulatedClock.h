/*
 * Supplies a time that moves only when AdvanceFrame is called, by m_frameSeconds each call, so the
 * time reported depends on the frames advanced and not on how long they took to run.
 */
#pragma once

#include "engine/core/Clock.h"

namespace engine {

// Advances by a fixed frame length per frame, from a fixed UTC start.
class SimulatedClock final : public Clock {
public:
    static constexpr double DEFAULT_FRAME_SECONDS = 1.0 / 60.0;

    explicit SimulatedClock(double frameSeconds = DEFAULT_FRAME_SECONDS, UtcTime utcStart = DefaultUtcStart());

    void AdvanceFrame() override { m_now += m_frameSeconds; }
    double RealtimeSinceStartup() const override { return m_now; }
    UtcTime UtcNow() const override;
    void WaitForFrameEnd(double) override {}
    bool IsSimulated() const override { return true; }

    double FrameSeconds() const { return m_frameSeconds; }
    // Applies from the next AdvanceFrame on; time already added to m_now stays.
    void SetFrameSeconds(double frameSeconds) { m_frameSeconds = frameSeconds; }

    // 2026-01-01T00:00:00Z.
    static UtcTime DefaultUtcStart();

private:
    double m_frameSeconds;
    UtcTime m_utcStart;
    double m_now = 0.0;
};

}  // namespace engine
