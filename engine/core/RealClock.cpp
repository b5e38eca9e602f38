/*
 * Samples the steady clock once per frame and derives both the UTC time and the frame's deadline
 * from that sample.
 */
#include "engine/core/RealClock.h"

#include <thread>

namespace engine {

RealClock::RealClock() : m_start(std::chrono::steady_clock::now()), m_utcStart(std::chrono::system_clock::now()) {}

void RealClock::AdvanceFrame() {
    m_now = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

Clock::UtcTime RealClock::UtcNow() const {
    return AddSeconds(m_utcStart, m_now);
}

void RealClock::WaitForFrameEnd(double frameSeconds) {
    // Counted from the frame's sample, so work already done shortens the wait: sampled at 2.0 s
    // with 0.02 s frames, it sleeps until 2.02 s, or returns at once if that has passed.
    const auto frameEnd = m_start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(m_now + frameSeconds));
    std::this_thread::sleep_until(frameEnd);
}

}  // namespace engine
