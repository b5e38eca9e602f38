/*
 * Computes calendar values from tick counts and packs date-times into 64 bits. The calendar
 * methods go through Day, which reduces ticks to a whole day number, so time of day and kind do
 * not affect them; ToBinary and FromBinary work on the raw bits instead.
 */
#include "QModules/Analytics/AnalyticsCalendar.h"

#include <fmt/format.h>

#include <chrono>

namespace QModules::Analytics {
namespace {

constexpr int64_t KIND_SHIFT = 62;
constexpr int64_t TICKS_MASK = (int64_t{1} << KIND_SHIFT) - 1;

std::chrono::sys_days Day(engine::DateTime date) {
    const int64_t days = (date.Ticks() - engine::DateTime::UNIX_EPOCH_TICKS) / AnalyticsCalendar::TICKS_PER_DAY;
    // Division truncates toward zero, so times before 1970 need a correction: one tick before the
    // epoch gives quotient 0 and a negative remainder, hence day -1, 31 December 1969.
    const bool beforeMidnight =
        (date.Ticks() - engine::DateTime::UNIX_EPOCH_TICKS) % AnalyticsCalendar::TICKS_PER_DAY < 0;
    return std::chrono::sys_days(std::chrono::days(beforeMidnight ? days - 1 : days));
}

std::chrono::year_month_day Date(engine::DateTime date) {
    return std::chrono::year_month_day(Day(date));
}

}  // namespace

int64_t AnalyticsCalendar::ToBinary(engine::DateTime dateTime) {
    // The mask cuts ticks off above bit 61, so they cannot spill into the kind.
    return (dateTime.Ticks() & TICKS_MASK) | (static_cast<int64_t>(dateTime.Kind()) << KIND_SHIFT);
}

engine::DateTime AnalyticsCalendar::FromBinary(int64_t binary) {
    const auto kind = static_cast<engine::DateTimeKind>((static_cast<uint64_t>(binary) >> KIND_SHIFT) & 3U);
    return {binary & TICKS_MASK, kind};
}

int32_t AnalyticsCalendar::Year(engine::DateTime date) {
    return static_cast<int32_t>(Date(date).year());
}

int32_t AnalyticsCalendar::DayOfYear(engine::DateTime date) {
    const std::chrono::sys_days day = Day(date);
    const std::chrono::sys_days firstOfYear{Date(date).year() / std::chrono::January / 1};
    // Counting starts at 1: 1 February is 31 days after 1 January and gives 32.
    return static_cast<int32_t>((day - firstOfYear).count()) + 1;
}

int32_t AnalyticsCalendar::GetWeekdayNumber(engine::DateTime date) {
    return static_cast<int32_t>(std::chrono::weekday(Day(date)).iso_encoding());
}

int32_t AnalyticsCalendar::GetWeekNumber(engine::DateTime date) {
    const std::chrono::sys_days firstOfYear{Date(date).year() / std::chrono::January / 1};
    const auto firstWeekday = static_cast<int32_t>(std::chrono::weekday(firstOfYear).iso_encoding());
    // Days from 1 January to the first Monday after it (a Monday 1 January waits a whole week).
    const int32_t firstMonday = firstWeekday == 1 ? 7 : 8 - firstWeekday;
    const int32_t offset = DayOfYear(date) - 1;
    // In 2025, 1 January is a Wednesday, so firstMonday is 5: 5 January (offset 4) is in week 1,
    // and 6 January (offset 5) gives 2 + 0 = 2.
    return offset < firstMonday ? 1 : 2 + (offset - firstMonday) / 7;
}

std::string AnalyticsCalendar::FormatDay(engine::DateTime date) {
    const std::chrono::year_month_day ymd = Date(date);
    // Zero padding fixes the width, as in 2025-03-07, so text order is date order for four-digit
    // years.
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int32_t>(ymd.year()), static_cast<uint32_t>(ymd.month()),
                       static_cast<uint32_t>(ymd.day()));
}

bool AnalyticsCalendar::IsSameDay(engine::DateTime a, engine::DateTime b) {
    return Day(a) == Day(b);
}

}  // namespace QModules::Analytics
