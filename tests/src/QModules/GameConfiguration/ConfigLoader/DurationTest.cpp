/*
 * Covers Duration in its two written forms: the JSON object with a count of seconds, and the text
 * made of a number, one blank and a unit word. Reading and writing are tested apart and then as a
 * round trip, along with the unit helpers beneath them. Failures come back as an empty optional,
 * with the message either handed to the caller or logged.
 */
#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "QModules/GameConfiguration/ConfigLoader/Duration.h"
#include "engine/json/Record.h"
#include "engine/testing/LogCapture.h"

namespace {

using QModules::GameConfiguration::ConfigLoader::Duration;

TEST(DurationTest, ReadsAndWritesItsJsonObject) {
    // The extra "unit" member is ignored, so 90 stays 90 seconds and is not taken as minutes.
    for (const std::string text : {R"({"secondsValue":90})", R"({"SECONDSVALUE":90.0,"unit":"min"})"}) {
        std::string error;
        const std::optional<Duration> duration = engine::json::FromText<Duration>(text, &error);
        ASSERT_TRUE(duration.has_value()) << text << ": " << error;
        EXPECT_EQ(duration->Seconds(), 90.0f) << text;
        const float seconds = *duration;
        EXPECT_EQ(seconds, 90.0f);
    }
    EXPECT_EQ(engine::json::ToText(Duration(1.5f)), R"({"secondsValue":1.5})");
    EXPECT_FALSE(engine::json::FromText<Duration>("90").has_value());
}

TEST(DurationTest, ParsesANumberABlankAndAUnitWord) {
    struct Case {
        std::string text;
        std::optional<float> seconds;
        std::string error;
    };
    // The text is split at its blank and the number multiplied by the unit, so "1.5 h" is 1.5 *
    // 3600 = 5400. An empty unit counts as seconds and an empty number as 0, while a second blank
    // or none at all is an error. Unit words are case-sensitive.
    const std::vector<Case> cases = {
        {"5 min", 300.0f, ""},
        {"1.5 h", 5400.0f, ""},
        {"1 w", 604800.0f, ""},
        {"2 days", 172800.0f, ""},
        {"30 secs", 30.0f, ""},
        {"+2 m", 120.0f, ""},
        {"-1 s", -1.0f, ""},
        {"7 ", 7.0f, ""},
        {" min", 0.0f, ""},
        {"5 Min", std::nullopt, "Incorrect interval 'Min'"},
        {"5 fortnights", std::nullopt, "Incorrect interval 'fortnights'"},
        {" 5 min", std::nullopt, "Expected a number and a unit separated by one blank, got ' 5 min'"},
        {"5  min", std::nullopt, "Expected a number and a unit separated by one blank, got '5  min'"},
        {"5", std::nullopt, "Expected a number and a unit separated by one blank, got '5'"},
        {"5,5 s", std::nullopt, "Incorrect number '5,5'"},
        {"five s", std::nullopt, "Incorrect number 'five'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Duration::ParseToSeconds(c.text, &error), c.seconds) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(DurationTest, WritesTheLargestUnitWithItsFraction) {
    struct Case {
        float seconds;
        std::string text;
    };
    // The largest unit that fits at least once is chosen: 129600 / 86400 gives 1.5 days, while 45
    // stays in seconds. Anything below one second, negative or not a number gives an empty text.
    const std::vector<Case> cases = {
        {90.0f, "1.5 minutes"},
        {60.0f, "1 minute"},
        {7200.0f, "2 hours"},
        {1.0f, "1 second"},
        {45.0f, "45 seconds"},
        {604800.0f, "1 week"},
        {0.5f, ""},
        {0.0f, ""},
        {-5.0f, ""},
        {129600.0f, "1.5 days"},
        {std::numeric_limits<float>::quiet_NaN(), ""},
        {100.0f, "1.6666666 minutes"},
        {2.04e12f, "3373016 weeks"},
    };
    for (const Case& c : cases) {
        const std::string text = Duration(c.seconds).ToString();
        EXPECT_EQ(text, c.text) << c.seconds;
        if (!text.empty()) {
            // All written cases are positive, so the -1 fallback can never match and a failed
            // parse shows up as a mismatch.
            EXPECT_FLOAT_EQ(Duration::ParseToSeconds(text).value_or(-1.0f), c.seconds) << text;
        }
    }
}

TEST(DurationTest, WritesAPointWhateverTheLocale) {
    struct CommaDecimals : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet and deletes it. The global locale is put back before
    // the check, so that a failure cannot leave decimal commas behind for other tests.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const std::string text = Duration(90.0f).ToString();
    std::locale::global(previous);
    EXPECT_EQ(text, "1.5 minutes");
}

TEST(DurationTest, ATextThatDoesNotReadGivesNothingWithTheErrorLogged) {
    engine::testing::LogCapture log;
    EXPECT_EQ(Duration::ParseToSeconds("5 Min"), std::nullopt);
    EXPECT_EQ(Duration("5 Min"), Duration(0.0f));
    EXPECT_EQ(Duration("1.5 h"), Duration(5400.0f));
    // Two lines are expected, one from the direct parse without an error pointer and one from the
    // constructor, which falls back to 0 seconds.
    EXPECT_EQ(log.Lines(engine::LogLevel::Error),
              std::vector<std::string>(2, "<color=#D9E042>[Game Configuration] </color>Incorrect interval 'Min'"));
}

TEST(DurationTest, UnitsAreWorthTheirSecondsAndOthersNothing) {
    using Interval = Duration::Interval;
    EXPECT_EQ(Duration::IntervalToSeconds(Interval::DAY), 86400.0f);
    // The value 9 is no declared interval; it is worth 0 seconds and has no name.
    EXPECT_EQ(Duration::IntervalToSeconds(static_cast<Interval>(9)), 0.0f);
    EXPECT_EQ(Duration::IntervalToString(Interval::HOUR, 1.0f), "hour");
    EXPECT_EQ(Duration::IntervalToString(Interval::HOUR, 1.5f), "hours");
    EXPECT_EQ(Duration::IntervalToString(static_cast<Interval>(9), 1.0f), std::nullopt);
    EXPECT_EQ(Duration::ParseDurationInterval("mins"), Interval::MINUTE);
    EXPECT_EQ(Duration::ParseDurationInterval("H"), std::nullopt);
}

}  // namespace
