/*
 * Checks DateTime's tick arithmetic against std::chrono calendar dates: the origin of the count,
 * rounding to Unix seconds, and conversion to local time.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/DateTime.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using namespace std::chrono;

TEST(DateTimeTest, TicksCountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime::FromUtc(sys_days{year{1970} / January / 1}).Ticks(), DateTime::UNIX_EPOCH_TICKS);
    // 2026-01-01 is 20454 days after the epoch.
    EXPECT_EQ(DateTime::FromUtc(sys_days{year{2026} / January / 1}).Ticks(),
              DateTime::UNIX_EPOCH_TICKS + 20454LL * 86400 * DateTime::TICKS_PER_SECOND);
    EXPECT_EQ(DateTime::FromUtc(sys_days{year{2026} / January / 1}).Kind(), DateTimeKind::Utc);
}

// The rounding is a floor: 1900 ms gives 1, and -100 ms gives -1 where plain integer division
// would give 0.
TEST(DateTimeTest, UnixSecondsDropTheFractionTowardsThePast) {
    const auto epoch = sys_days{year{1970} / January / 1};
    struct Case {
        system_clock::duration sinceEpoch;
        int64_t seconds;
    };
    for (const Case& c : {Case{milliseconds(1900), 1}, Case{milliseconds(0), 0}, Case{milliseconds(999), 0},
                          Case{milliseconds(-100), -1}, Case{hours(24), 86400}}) {
        EXPECT_EQ(DateTime::FromUtc(epoch + c.sinceEpoch).ToUnixTimeSeconds(), c.seconds)
            << duration_cast<milliseconds>(c.sinceEpoch).count() << " ms";
    }
}

TEST(DateTimeTest, LocalTimeIsTheSameMomentShiftedByTheZoneOffset) {
    const DateTime utc = DateTime::FromUtc(sys_days{year{2026} / June / 1});
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // The machine's zone is unknown, so the shift is merely bounded, by 14 hours either way.
    EXPECT_LE(std::abs(local.Ticks() - utc.Ticks()), 14LL * 3600 * DateTime::TICKS_PER_SECOND);
    // Converting a local time again must not apply the offset twice.
    EXPECT_EQ(local.ToLocalTime(), local);
}

}  // namespace
