#pragma once

#include <cstdint>

namespace engine {

class Clock;

// Frame time of the running application. Scaled values follow the time scale; unscaled
// and real-time values do not. During fixed steps DeltaTime() answers the fixed step.
class Time {
public:
    static constexpr float DEFAULT_FIXED_DELTA_TIME = 0.02f;
    // A frame longer than this (a stall, a breakpoint) counts as this long.
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

    explicit Time(const Clock& clock) : m_clock(clock) {}

    float DeltaTime() const { return m_inFixedStep ? m_fixedDeltaTime : m_deltaTime; }
    float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    // Scaled seconds since the first frame.
    double TimeSinceStart() const { return m_inFixedStep ? m_fixedTime : m_time; }
    double UnscaledTime() const { return m_unscaledTime; }
    double RealtimeSinceStartup() const;
    // Frames begun so far: 0 before the first frame, 1 during it.
    int64_t FrameCount() const { return m_frameCount; }

    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0.0f ? 0.0f : scale; }

    float FixedDeltaTime() const { return m_fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds) { m_fixedDeltaTime = seconds; }
    double FixedTime() const { return m_fixedTime; }
    bool InFixedStep() const { return m_inFixedStep; }

    // -1 means as fast as possible (the simulated clock always runs so).
    int32_t TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int32_t frameRate) { m_targetFrameRate = frameRate; }

    // Called by the application at the start of each frame, after the clock advanced.
    void BeginFrame();
    // Called by the application around each fixed step.
    void BeginFixedStep();
    void EndFixedStep() { m_inFixedStep = false; }
    // Whether another fixed step is due before this frame's Update.
    bool FixedStepDue() const { return m_fixedTime + m_fixedDeltaTime <= m_time + 1e-9; }
    // Forgets the whole fixed steps still due (the application calls it when it hit its cap
    // of steps per frame), keeping the fraction of a step already elapsed, so a stall costs
    // the steps beyond the cap instead of a burst of them in the frames after.
    void DropFixedStepBacklog();

private:
    const Clock& m_clock;
    float m_deltaTime = 0.0f;
    float m_unscaledDeltaTime = 0.0f;
    double m_time = 0.0;
    double m_unscaledTime = 0.0;
    double m_fixedTime = 0.0;
    double m_lastRealtime = -1.0;
    int64_t m_frameCount = 0;
    float m_timeScale = 1.0f;
    float m_fixedDeltaTime = DEFAULT_FIXED_DELTA_TIME;
    int32_t m_targetFrameRate = -1;
    bool m_inFixedStep = false;
};

}  // namespace engine
