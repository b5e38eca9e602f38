/*
 * Holds two start times and one elapsed-time sample, which readers see unchanged until the next
 * AdvanceFrame.
 */
#pragma once

#include <chrono>

#include "engine/core/Clock.h"

namespace engine {

// Reads the machine's clocks, sampled once per frame.
class RealClock final : public Clock {
public:
    RealClock();
    void AdvanceFrame() override;
    double RealtimeSinceStartup() const override { return m_now; }
    UtcTime UtcNow() const override;
    void WaitForFrameEnd(double frameSeconds) override;
    bool IsSimulated() const override { return false; }

private:
    std::chrono::steady_clock::time_point m_start;
    UtcTime m_utcStart;
    // Seconds since m_start, zero until the first AdvanceFrame.
    double m_now = 0.0;
};

}  // namespace engine
