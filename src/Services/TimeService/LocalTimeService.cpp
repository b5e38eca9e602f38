/*
 * Derives each answer from one UTC reading of the engine's clock. Local time is that reading
 * converted, and Unix seconds are counted from it directly, so the machine's time zone never
 * affects them.
 */
#include "Services/TimeService/LocalTimeService.h"

#include <utility>

#include "engine/core/Clock.h"

namespace GRVN::Services::TimeService {

LocalTimeService::LocalTimeService(std::shared_ptr<const engine::Clock> clock) : m_clock(std::move(clock)) {}

engine::DateTime LocalTimeService::GetCurrentDateTime() const {
    return GetCurrentDateTimeUtc().ToLocalTime();
}

engine::DateTime LocalTimeService::GetCurrentDateTimeUtc() const {
    return engine::DateTime::FromUtc(m_clock->UtcNow());
}

int64_t LocalTimeService::GetCurrentUnixTimeSeconds() const {
    return GetCurrentDateTimeUtc().ToUnixTimeSeconds();
}

}  // namespace GRVN::Services::TimeService
