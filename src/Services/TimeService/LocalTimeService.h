#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "Services/TimeService/ITimeService.h"
#include "engine/core/Clock.h"
#include "engine/di/Dependencies.h"

namespace engine {
class Clock;
}

namespace GRVN::Services::TimeService {

// The device's time, read from the engine's clock as of the current frame (on the simulated
// clock, simulated time); local times use the machine's time zone. Neither is reliable.
class LocalTimeService final : public ITimeService {
public:
    using Interfaces = std::tuple<ITimeService>;
    using Inject = engine::di::Dependencies<engine::Clock>;
    explicit LocalTimeService(std::shared_ptr<const engine::Clock> clock);

    bool UTCTimeReliable() const override { return false; }
    bool LocalTimeReliable() const override { return false; }
    engine::DateTime GetCurrentDateTime() const override;
    engine::DateTime GetCurrentDateTimeUtc() const override;
    int64_t GetCurrentUnixTimeSeconds() const override;

private:
    std::shared_ptr<const engine::Clock> m_clock;
};

}  // namespace GRVN::Services::TimeService
