#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"

namespace QModules::Analytics {

// Calendar arithmetic of the module's stored date-times, in the invariant (Gregorian, UTC)
// calendar.
class AnalyticsCalendar {
public:
    static constexpr int64_t TICKS_PER_DAY = engine::DateTime::TICKS_PER_SECOND * 86'400;

    // The packed 64-bit form of stored date-times: ticks in bits 0 to 61, the kind in bits 62
    // and 63 (UTC = 1).
    static int64_t ToBinary(engine::DateTime dateTime);
    static engine::DateTime FromBinary(int64_t binary);

    static int32_t Year(engine::DateTime date);
    // 1 to 366.
    static int32_t DayOfYear(engine::DateTime date);
    // Monday 1 to Sunday 7.
    static int32_t GetWeekdayNumber(engine::DateTime date);
    // Weeks start on Monday and week 1 begins on 1 January, so 1 January is always in week 1.
    static int32_t GetWeekNumber(engine::DateTime date);
    // "yyyy-MM-dd".
    static std::string FormatDay(engine::DateTime date);
    static bool IsSameDay(engine::DateTime a, engine::DateTime b);
};

}  // namespace QModules::Analytics
