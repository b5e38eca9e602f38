#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"

namespace engine {

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

constexpr auto EnumEntries(DateTimeKind) {
    return std::array{EnumEntry{DateTimeKind::Unspecified, "Unspecified"}, EnumEntry{DateTimeKind::Utc, "Utc"},
                      EnumEntry{DateTimeKind::Local, "Local"}};
}

// A date and time as 100-nanosecond ticks since 0001-01-01 00:00:00 of its kind's time line
// (UTC, or the machine's local time).
class DateTime {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {}

    // A UTC date-time; the part below 100 nanoseconds is cut off.
    static DateTime FromUtc(Clock::UtcTime utc);
    // The same moment in the machine's time zone; an Unspecified value is taken as UTC.
    DateTime ToLocalTime() const;

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    // Whole seconds since 1970-01-01 00:00:00 of its time line, rounded down.
    constexpr int64_t ToUnixTimeSeconds() const {
        const int64_t sinceEpoch = m_ticks - UNIX_EPOCH_TICKS;
        const int64_t seconds = sinceEpoch / TICKS_PER_SECOND;
        return sinceEpoch % TICKS_PER_SECOND < 0 ? seconds - 1 : seconds;
    }

    constexpr bool operator==(const DateTime&) const = default;

private:
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace engine
