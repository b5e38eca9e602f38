#pragma once

#include <cstdint>
#include <memory>

#include "Services/TimeService/ITimeService.h"

namespace engine {
class Clock;
}

namespace GRVN::Services::TimeService {

// The device's time, read from the engine's clock as of the current frame (on the simulated
// clock, simulated time); local times use the machine's time zone. Neither is reliable.
class LocalTimeService final : public ITimeService {
public:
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
