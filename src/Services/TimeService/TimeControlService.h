#pragma once

#include <cstdint>
#include <functional>

#include "Services/TimeService/ITimeControlService.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

namespace GRVN::Services::TimeService {

// The game scene's slow-down, run as a coroutine of this component: it ends with the
// component, and a component destroyed while a slow-down runs restores the normal time scale
// without calling its `onComplete`.
class TimeControlService final : public engine::Behaviour, public ITimeControlService {
public:
    static constexpr float DEFAULT_SLOWDOWN_TIME_SCALE = 0.3f;

    void SlowDownTime(float waitTime, std::function<void()> onComplete) override;

    float SlowdownTimeScale() const { return m_slowdownTimeScale; }
    void SetSlowdownTimeScale(float scale) { m_slowdownTimeScale = scale; }
    // Slow-downs started and not yet ended.
    int32_t RunningSlowDowns() const { return m_runningSlowDowns; }

protected:
    void OnDestroy() override;

private:
    engine::Task<> SlowDownTimeRoutine(float waitTime, std::function<void()> onComplete);

    float m_slowdownTimeScale = DEFAULT_SLOWDOWN_TIME_SCALE;
    int32_t m_runningSlowDowns = 0;
};

}  // namespace GRVN::Services::TimeService
