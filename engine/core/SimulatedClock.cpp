/*
 * Reports UTC as a fixed start plus m_now seconds: from the default start, a midnight, an m_now of
 * 90 gives 00:01:30.
 */
#include "engine/core/SimulatedClock.h"

#include <chrono>

namespace engine {

SimulatedClock::SimulatedClock(double frameSeconds, UtcTime utcStart)
    : m_frameSeconds(frameSeconds), m_utcStart(utcStart) {}

Clock::UtcTime SimulatedClock::UtcNow() const {
    return AddSeconds(m_utcStart, m_now);
}

Clock::UtcTime SimulatedClock::DefaultUtcStart() {
    using namespace std::chrono;
    return sys_days{year{2026} / January / 1};
}

}  // namespace engine
