/*
 * Checks duration text built from two neighbouring units, the largest non-zero one and the one
 * below it, each padded to two digits. One form takes float seconds, the other milliseconds with
 * extra switches.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Utils/Extensions/TimeExtensions.h"

namespace {

using GRVN::Utils::TimeExtensions;

struct SecondsCase {
    float seconds;
    bool showLocalization;
    std::string expected;
};

TEST(TimeExtensionsTest, FormatsSecondsAsTheLargestPartAndTheOneBelow) {
    // 3725 s is 1 h 2 min 5 s and prints "01:02", dropping the seconds. 360000 s is 100 h, or 4
    // days and 4 hours. Without unit letters, "01:01" may be days and hours or minutes and
    // seconds.
    const std::vector<SecondsCase> cases = {
        {45.0f, false, "45"},
        {90.0f, false, "01:30"},
        {3725.0f, false, "01:02"},
        {90000.0f, false, "01:01"},
        {90.0f, true, "01m 30s"},
        {59.9f, false, "59"},
        {60.0f, false, "01:00"},
        {0.0f, false, "00"},
        {3600.0f, true, "01h 00m"},
        {86400.0f, true, "01d 00h"},
        {5.0f, true, "05s"},
        // Rounded to the millisecond, not truncated.
        {59.9996f, false, "01:00"},
        {360000.0f, false, "04:04"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeExtensions::GetTimeFormat(c.seconds, c.showLocalization), c.expected) << c.seconds;
    }
}

struct SpanCase {
    std::chrono::milliseconds time;
    bool showLocalization;
    // Hours are not split into days here, so 50h gives "50"; below one hour the minutes stand
    // alone.
    bool showOnlyHours;
    // Drops the lower unit when it is zero: 120s gives "02", but 125s keeps "02:05".
    bool omitTrailingZeroes;
    std::string expected;
};

TEST(TimeExtensionsTest, SpanFormHonoursHoursOnlyAndOmittedZeroes) {
    using namespace std::chrono_literals;
    const std::vector<SpanCase> cases = {
        {120s, false, false, true, "02"},         {120s, true, false, true, "02m"},
        {125s, false, false, true, "02:05"},      {30s, false, false, true, "30"},
        {0s, false, false, true, "00"},           {2h, false, false, true, "02"},
        {2h + 1min, false, false, true, "02:01"}, {48h, true, false, true, "02d"},
        {49h, true, false, true, "02d 01h"},      {2h + 30min, false, true, false, "02"},
        {2h + 30min, true, true, false, "02h"},   {30min + 10s, true, true, false, "30m"},
        {50h, false, true, false, "50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeExtensions::GetTimeFormat(c.time, c.showLocalization, c.showOnlyHours, c.omitTrailingZeroes),
                  c.expected)
            << c.time.count() << " ms";
    }
}

}  // namespace
