#pragma once

#include <chrono>

namespace engine {

// The one source of time of a run. The application advances it once per frame; frame time,
// real-time waits and UTC "now" all read it, so a simulated run is fast and repeatable.
// RealClock reads the machine; SimulatedClock advances a fixed length per frame.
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

protected:
    static UtcTime AddSeconds(UtcTime start, double seconds);
};

}  // namespace engine
