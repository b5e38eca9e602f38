#include "engine/core/Clock.h"

#include <thread>

namespace engine {
namespace {

Clock::UtcTime AddSeconds(Clock::UtcTime start, double seconds) {
    return start + std::chrono::duration_cast<Clock::UtcTime::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

RealClock::RealClock() : m_start(std::chrono::steady_clock::now()), m_utcStart(std::chrono::system_clock::now()) {}

void RealClock::AdvanceFrame() {
    m_now = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

Clock::UtcTime RealClock::UtcNow() const { return AddSeconds(m_utcStart, m_now); }

void RealClock::WaitForFrameEnd(double frameSeconds) {
    const auto frameEnd = m_start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(m_now + frameSeconds));
    std::this_thread::sleep_until(frameEnd);
}

SimulatedClock::SimulatedClock(double frameSeconds, UtcTime utcStart)
    : m_frameSeconds(frameSeconds), m_utcStart(utcStart) {}

Clock::UtcTime SimulatedClock::UtcNow() const { return AddSeconds(m_utcStart, m_now); }

Clock::UtcTime SimulatedClock::DefaultUtcStart() {
    using namespace std::chrono;
    return sys_days{year{2026} / January / 1};
}

}  // namespace engine
