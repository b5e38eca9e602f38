#pragma once

#include <chrono>
#include <memory>

namespace engine {

// The one source of time of a run. The application advances it once per frame; frame time,
// real-time waits and UTC "now" all read it, so a simulated run is fast and repeatable.
class Clock {
public:
    using UtcTime = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;

    // Moves the clock to the start of the next frame.
    virtual void AdvanceFrame() = 0;
    // Seconds since the clock was made, as of the current frame.
    virtual double RealtimeSinceStartup() const = 0;
    // Wall-clock UTC time as of the current frame.
    virtual UtcTime UtcNow() const = 0;
    // Blocks until a frame of the given length has passed since the current frame began
    // (the real clock's frame pacing); the simulated clock returns at once.
    virtual void WaitForFrameEnd(double frameSeconds) = 0;
    virtual bool IsSimulated() const = 0;
};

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
    double m_now = 0.0;
};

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
    void SetFrameSeconds(double frameSeconds) { m_frameSeconds = frameSeconds; }

    // 2026-01-01T00:00:00Z.
    static UtcTime DefaultUtcStart();

private:
    double m_frameSeconds;
    UtcTime m_utcStart;
    double m_now = 0.0;
};

}  // namespace engine
