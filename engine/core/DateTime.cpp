/*
 * Converts clock time to ticks and shifts UTC ticks to local time by the zone's offset at that
 * moment.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime DateTime::FromUtc(Clock::UtcTime utc) {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    // Floor rounds towards the past, before 1970 too.
    const int64_t sinceEpoch = std::chrono::floor<Ticks>(utc.time_since_epoch()).count();
    return DateTime(UNIX_EPOCH_TICKS + sinceEpoch, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) {
        return *this;
    }
    const std::time_t seconds = static_cast<std::time_t>(ToUnixTimeSeconds());
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return DateTime(m_ticks, DateTimeKind::Local);
    }
    // The offset is in seconds: 3600 adds 36,000,000,000 ticks.
    return DateTime(m_ticks + static_cast<int64_t>(local.tm_gmtoff) * TICKS_PER_SECOND, DateTimeKind::Local);
}

}  // namespace engine
