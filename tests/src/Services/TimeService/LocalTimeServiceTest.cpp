/*
 * Checks that the time service reads the clock it is handed, for UTC, local time and Unix seconds,
 * by moving a simulated clock and comparing each reading with it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Services/TimeService/LocalTimeService.h"
#include "engine/core/Clock.h"
#include "engine/core/SimulatedClock.h"

namespace {

using GRVN::Services::TimeService::LocalTimeService;
using namespace std::chrono;

TEST(LocalTimeServiceTest, ReadsTheEnginesClockNotTheMachines) {
    const auto clock = std::make_shared<engine::SimulatedClock>();
    const LocalTimeService service(clock);
    // The simulated clock starts at 2026-01-01T00:00:00Z whatever the machine's date.
    EXPECT_EQ(service.GetCurrentUnixTimeSeconds(), 1'767'225'600);
    EXPECT_EQ(service.GetCurrentDateTimeUtc(), engine::DateTime::FromUtc(clock->UtcNow()));
    // Comparing again after the clock has moved shows that the service reads it on each call and
    // keeps no value from its construction.
    clock->AdvanceFrame();
    EXPECT_EQ(service.GetCurrentDateTimeUtc(), engine::DateTime::FromUtc(clock->UtcNow()));
    EXPECT_EQ(service.GetCurrentDateTime(), service.GetCurrentDateTimeUtc().ToLocalTime());
    EXPECT_FALSE(service.UTCTimeReliable());
    EXPECT_FALSE(service.LocalTimeReliable());
}

TEST(LocalTimeServiceTest, UnixSecondsCutTheFractionOff) {
    const auto clock =
        std::make_shared<engine::SimulatedClock>(1.9, engine::Clock::UtcTime(sys_days{year{1970} / January / 1}));
    const LocalTimeService service(clock);
    // One frame of 1.9 s from the epoch puts the clock at 1.9 s; cutting gives 1, where rounding
    // would give 2.
    clock->AdvanceFrame();
    EXPECT_EQ(service.GetCurrentUnixTimeSeconds(), 1);
}

}  // namespace
