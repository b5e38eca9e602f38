/*
 * Lowers the global time scale, waits in real time and restores it, counting the slow-downs under
 * way so that destruction knows whether there is a scale to restore.
 */
#include "Services/TimeService/TimeControlService.h"

#include <cmath>
#include <utility>

#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"

namespace GRVN::Services::TimeService {
namespace {

constexpr float NORMAL_TIME_SCALE = 1.0f;

int64_t ToMilliseconds(float seconds) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0; 0.25 seconds
    // gives 250.
    if (!(seconds > 0.0f)) {
        return 0;
    }
    return std::llround(static_cast<double>(seconds) * 1000.0);
}

}  // namespace

void TimeControlService::SlowDownTime(float waitTime, std::function<void()> onComplete) {
    SlowDownTimeRoutine(waitTime, std::move(onComplete));
}

engine::Task<> TimeControlService::SlowDownTimeRoutine(float waitTime, std::function<void()> onComplete) {
    ++m_runningSlowDowns;
    App().GetTime().SetTimeScale(m_slowdownTimeScale);
    // The wait must ignore the time scale: at a scale of 0.3, 1.5 seconds of game time would last
    // 5 real seconds.
    co_await engine::WaitRealMilliseconds(ToMilliseconds(waitTime));
    --m_runningSlowDowns;
    App().GetTime().SetTimeScale(NORMAL_TIME_SCALE);
    // Called last, so a slow-down started from the callback is not undone by the restore above.
    if (onComplete) {
        onComplete();
    }
}

void TimeControlService::OnDestroy() {
    // With no slow-down running, the scale is left as it is, since something else may have set it.
    if (m_runningSlowDowns > 0) {
        m_runningSlowDowns = 0;
        App().GetTime().SetTimeScale(NORMAL_TIME_SCALE);
    }
}

}  // namespace GRVN::Services::TimeService
