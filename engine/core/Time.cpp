#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace engine {

double Time::RealtimeSinceStartup() const {
    return m_clock.RealtimeSinceStartup();
}

void Time::BeginFrame() {
    const double now = m_clock.RealtimeSinceStartup();
    // The first frame has no predecessor: it lasts nothing.
    const bool firstFrame = m_lastRealtime < 0.0;
    const double elapsed = firstFrame ? 0.0 : now - m_lastRealtime;
    m_lastRealtime = now;
    m_unscaledDeltaTime = static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(MAXIMUM_DELTA_TIME)));
    m_deltaTime = m_unscaledDeltaTime * m_timeScale;
    m_unscaledTime += m_unscaledDeltaTime;
    m_time += m_deltaTime;
    ++m_frameCount;
}

void Time::BeginFixedStep() {
    m_inFixedStep = true;
    m_fixedTime += m_fixedDeltaTime;
}

void Time::DropFixedStepBacklog() {
    if (!FixedStepDue()) {
        return;
    }
    if (m_fixedDeltaTime <= 0.0f) {
        m_fixedTime = m_time;
        return;
    }
    const double behind = m_time - m_fixedTime;
    // The same tolerance as FixedStepDue, so a step due exactly is counted as whole.
    const double wholeSteps = std::floor((behind + 1e-9) / m_fixedDeltaTime);
    m_fixedTime += wholeSteps * m_fixedDeltaTime;
}

}  // namespace engine
