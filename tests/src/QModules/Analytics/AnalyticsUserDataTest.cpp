/*
 * Checks the calendar arithmetic and the stored user record that session and cohort numbers come
 * from. The record tests simulate restarts: one harness starts and its world is destroyed, then
 * another harness is built on the same store and starts later. What the second run counts or sends
 * therefore depends on what the first one stored. A new harness begins at the same simulated time
 * as the first, so the distance between runs has to be added with AdvanceSeconds before Start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QModules/Analytics/AnalyticsCalendar.h"
#include "QModules/Analytics/AnalyticsModuleTracker.h"
#include "QModules/Analytics/AnalyticsUserData.h"
#include "QModules/Analytics/CustomTimeProvider.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/LogCapture.h"
#include "src/QModules/Analytics/AnalyticsModuleHarness.h"

namespace QModules::Analytics {
namespace {

using testing::AnalyticsModuleHarness;

// Counts whole days since 1970-01-01 and converts them to seconds, so 1970-01-02 at hour 1 gives
// 86'400 + 3'600 = 90'000. Computed as UTC, the result does not depend on the time zone of the
// machine.
engine::DateTime Date(int32_t year, uint32_t month, uint32_t day, int32_t hour = 0) {
    const auto days = std::chrono::sys_days(std::chrono::year(year) / month / day).time_since_epoch().count();
    return AnalyticsModuleHarness::UnixSeconds(static_cast<double>(days) * 86'400 + hour * 3'600);
}

// Weekdays run from Monday as 1 to Sunday as 7, and a new week begins on each Monday after January
// 1. The week is (day of year + weekday of January 1 - 2) / 7 + 1 in whole numbers. For
// 2026-03-10, day 69 in a year starting on a Thursday, that is 71 / 7 + 1 = 11.
TEST(AnalyticsCalendarTest, WeeksStartOnMondayWithWeekOneFromTheFirstOfJanuary) {
    struct Case {
        engine::DateTime date;
        int32_t weekday;
        int32_t week;
        int32_t dayOfYear;
    };
    // 2023-01-01 is a Sunday, 2024-01-01 a Monday, 2026-03-10 a Tuesday.
    for (const Case& c :
         {Case{Date(2023, 1, 1), 7, 1, 1}, Case{Date(2023, 1, 2), 1, 2, 2}, Case{Date(2023, 1, 8), 7, 2, 8},
          Case{Date(2023, 1, 9), 1, 3, 9}, Case{Date(2024, 1, 7), 7, 1, 7}, Case{Date(2024, 1, 8), 1, 2, 8},
          Case{Date(2024, 12, 31), 2, 53, 366}, Case{Date(2026, 3, 10, 23), 2, 11, 69}}) {
        SCOPED_TRACE(AnalyticsCalendar::FormatDay(c.date));
        EXPECT_EQ(AnalyticsCalendar::GetWeekdayNumber(c.date), c.weekday);
        EXPECT_EQ(AnalyticsCalendar::GetWeekNumber(c.date), c.week);
        EXPECT_EQ(AnalyticsCalendar::DayOfYear(c.date), c.dayOfYear);
    }
    const engine::DateTime now = Date(2026, 3, 10, 12);
    // The binary form keeps the ticks in the low bits and marks UTC with bit 62. A stored 0
    // therefore reads as tick zero, the first day of year 1.
    EXPECT_EQ(AnalyticsCalendar::ToBinary(now), now.Ticks() + (int64_t{1} << 62));
    EXPECT_EQ(AnalyticsCalendar::FromBinary(AnalyticsCalendar::ToBinary(now)), now);
    EXPECT_EQ(AnalyticsCalendar::FromBinary(0).Ticks(), 0);
    EXPECT_EQ(AnalyticsCalendar::FormatDay(AnalyticsCalendar::FromBinary(0)), "0001-01-01");
    EXPECT_FALSE(AnalyticsCalendar::IsSameDay(Date(2025, 3, 10), Date(2026, 3, 10)));
}

TEST(AnalyticsUserDataTest, DeviceTypeFollowsTheScreenDiagonal) {
    EXPECT_EQ(AnalyticsUserData::GetDeviceType(250, 450, 100), "phone");  // about 5.1 inches
    EXPECT_EQ(AnalyticsUserData::GetDeviceType(500, 800, 100), "tab");    // about 9.4 inches
    // A height of 0 makes the diagonal equal to the width, 700 / 100 = 7, so the limit is hit
    // without rounding. Exactly 7 still counts as a phone.
    EXPECT_EQ(AnalyticsUserData::GetDeviceType(700, 0, 100), "phone");    // exactly 7
}

TEST(AnalyticsUserDataTest, AnInvalidRecordIsReplacedAndMakesANewUserWithTheFirstFailureLogged) {
    struct Case {
        void (*spoil)(AnalyticsUserData&);
        const char* error;
    };
    for (const Case& c : {Case{[](AnalyticsUserData& d) { d.appName = "  "; }, "appName is invalid"},
                          Case{[](AnalyticsUserData& d) { d.cohortDayNumber = 0; }, "cohortDayNumber is invalid"},
                          Case{[](AnalyticsUserData& d) { d.sessionCount = -2; }, "session is invalid :: -2"}}) {
        AnalyticsModuleHarness run;
        run.keys.attributionAppToken.clear();
        run.Start();
        AnalyticsUserData& stored = run.UserData();
        // A valid value other than 1, so that the final check can tell a replaced record, which
        // restarts at 1, from a kept one, which would go on to 6.
        stored.sessionCount = 5;
        c.spoil(stored);
        stored.Save();
        // Ends the first run before the second one starts on the same store.
        run.world.reset();

        AnalyticsModuleHarness next(run.Store());
        next.keys.attributionAppToken.clear();
        next.Start();
        EXPECT_TRUE(next.world->Logs().Contains(engine::LogLevel::Error, c.error)) << c.error;
        EXPECT_EQ(next.UserData().sessionCount, 1) << c.error;
    }
}

TEST(AnalyticsUserDataTest, SessionsCountPerDayAndDaysAfterInstall) {
    AnalyticsModuleHarness first;
    first.keys.attributionAppToken.clear();
    first.Start();
    const AnalyticsUserData& fresh = first.UserData();
    EXPECT_EQ(fresh.sessionCount, 1);
    EXPECT_EQ(fresh.sessionDuringDayCount, 1);
    EXPECT_EQ(fresh.activeDaysAfterInstall, 0);
    EXPECT_EQ(fresh.daysAfterInstall, 0);
    EXPECT_EQ(fresh.cohortDay, "2026-03-10");
    EXPECT_EQ(fresh.cohortWeekday, 2);
    // The flag is already cleared when Start returns, even on the first start.
    EXPECT_FALSE(fresh.isNewUser);
    first.world.reset();

    struct Case {
        double laterSeconds;
        int32_t duringDay;
        int32_t activeDays;
        int32_t daysAfterInstall;
    };
    // Each case is the next start of the same install, this far after the previous one.
    int32_t sessions = 1;
    double elapsed = 0;
    // The starts lie 3'600, 90'000 and 31'626'000 seconds after the install. The first falls on
    // the install day, so the daily count rises to 2. The last comes exactly 365 days after the
    // one before it, on the same month and day a year later, and must still count as a new day.
    // Active days grow by one to 2, while days after install jump to 366.
    for (const Case& c : {Case{3'600, 2, 0, 0}, Case{86'400, 1, 1, 1}, Case{365.0 * 86'400, 1, 2, 366}}) {
        AnalyticsModuleHarness next(first.Store());
        next.keys.attributionAppToken.clear();
        elapsed += c.laterSeconds;
        next.AdvanceSeconds(elapsed);
        next.Start();
        ++sessions;
        const AnalyticsUserData& data = next.UserData();
        EXPECT_EQ(data.sessionCount, sessions);
        EXPECT_EQ(data.sessionDuringDayCount, c.duringDay) << c.laterSeconds;
        EXPECT_EQ(data.activeDaysAfterInstall, c.activeDays) << c.laterSeconds;
        EXPECT_EQ(data.daysAfterInstall, c.daysAfterInstall) << c.laterSeconds;
        EXPECT_EQ(next.Sent().back(), "LAUNCH_SESSION_STARTED");
        EXPECT_EQ(next.Sent().front(), "LAUNCH_SESSION_COMPLETED");
    }
}

TEST(AnalyticsUserDataTest, AStaleSessionWithoutAPauseEndsAtItsLastEvent) {
    AnalyticsModuleHarness run;
    run.keys.attributionAppToken.clear();
    run.Start();
    run.AdvanceSeconds(70);
    run.ModuleTracker().OnBeforeTrackEvent("seen");  // stamps last seen
    run.world.reset();

    AnalyticsModuleHarness next(run.Store());
    next.keys.attributionAppToken.clear();
    next.AdvanceSeconds(5'000);
    next.Start();
    ASSERT_EQ(next.Sent().front(), "LAUNCH_SESSION_COMPLETED");
    // The session lasted from the start to the last stamp, 70 seconds, and not the 5'000 seconds
    // until the next start. to_string writes six decimals, which is the form the property has.
    EXPECT_EQ(AnalyticsModuleHarness::Text(next.product->Events()[0].eventProperties, "session_time"),
              std::to_string(70.0));
}

}  // namespace
}  // namespace QModules::Analytics
