/*
 * Converts between seconds and texts such as "5 min", with one unit table serving both directions.
 * Reading splits the text at blanks, parses the number, finds the unit word and multiplies the
 * two. Writing picks the largest unit that fits and divides by it. A text that does not read gives
 * an empty result and a logged error.
 */
#include "QModules/GameConfiguration/ConfigLoader/Duration.h"

#include <fmt/format.h>

#include <charconv>
#include <system_error>
#include <vector>

#include "QModules/GameConfiguration/GameConfigDebug.h"

namespace QModules::GameConfiguration::ConfigLoader {
namespace {

struct Unit {
    Duration::Interval interval;
    float seconds;
    std::vector<std::string_view> wordsRead;
    std::string_view singular;
    std::string_view plural;
};

// The units must stay in ascending order, because ToString walks them backwards to find the
// largest that fits. The table is static, so the pointers FindUnit returns stay valid.
const std::array<Unit, 5>& Units() {
    static const std::array<Unit, 5> units = {
        Unit{Duration::Interval::SECOND, 1.0f, {"s", "sec", "secs", "second", "seconds"}, "second", "seconds"},
        Unit{Duration::Interval::MINUTE, 60.0f, {"m", "min", "mins", "minute", "minutes"}, "minute", "minutes"},
        Unit{Duration::Interval::HOUR, 3600.0f, {"h", "hour", "hours"}, "hour", "hours"},
        Unit{Duration::Interval::DAY, 86400.0f, {"d", "day", "days"}, "day", "days"},
        Unit{Duration::Interval::WEEK, 604800.0f, {"w", "week", "weeks"}, "week", "weeks"},
    };
    return units;
}

const Unit* FindUnit(Duration::Interval interval) {
    for (const Unit& unit : Units()) {
        if (unit.interval == interval) {
            return &unit;
        }
    }
    return nullptr;
}

// Blanks are already gone after the split, so for the parts of a duration this removes tabs, line
// breaks and the like.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(WHITE_SPACE);
    return text.substr(first, last - first + 1);
}

// Each blank separates, so neighbouring blanks yield an empty part: "5  min" with two blanks gives
// three parts, which ParseToSeconds refuses. An empty text gives one empty part.
std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t blank = text.find(' ', start);
        if (blank == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
}

std::optional<float> ParseNumber(std::string_view text) {
    // std::from_chars accepts a minus sign but no plus, so a leading plus is dropped here. "+-5"
    // keeps its plus and is therefore refused, as is a lone "+".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    float number = 0.0f;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "5x" parses as 5 but stops before the x, so it does not
    // count as a number.
    if (error != std::errc() || next != end) {
        return std::nullopt;
    }
    return number;
}

void SetError(std::string* error, std::string message) {
    // Logged before the move below, which may empty the message.
    GameConfigDebug::LogError(message);
    if (error != nullptr) {
        *error = std::move(message);
    }
}

}  // namespace

Duration::Duration(std::string_view text) : secondsValue(ParseToSeconds(text).value_or(0.0f)) {}

std::optional<float> Duration::ParseToSeconds(std::string_view text, std::string* error) {
    const std::vector<std::string_view> parts = SplitAtBlanks(text);
    if (parts.size() != 2) {
        SetError(error, fmt::format("Expected a number and a unit separated by one blank, got '{}'", text));
        return std::nullopt;
    }
    const std::string_view numberText = Trim(parts[0]);
    float number = 0.0f;
    // An empty part keeps its default: " min" reads as 0 minutes, and "5 " as 5 seconds.
    if (!numberText.empty()) {
        const std::optional<float> parsed = ParseNumber(numberText);
        if (!parsed) {
            SetError(error, fmt::format("Incorrect number '{}'", numberText));
            return std::nullopt;
        }
        number = *parsed;
    }
    const std::string_view word = Trim(parts[1]);
    Interval interval = Interval::SECOND;
    if (!word.empty()) {
        const std::optional<Interval> parsed = ParseDurationInterval(word);
        if (!parsed) {
            SetError(error, fmt::format("Incorrect interval '{}'", word));
            return std::nullopt;
        }
        interval = *parsed;
    }
    // For "1.5 h" this is 1.5 * 3600 = 5400 seconds.
    return number * IntervalToSeconds(interval);
}

std::optional<Duration::Interval> Duration::ParseDurationInterval(std::string_view word) {
    for (const Unit& unit : Units()) {
        for (const std::string_view candidate : unit.wordsRead) {
            if (candidate == word) {
                return unit.interval;
            }
        }
    }
    return std::nullopt;
}

float Duration::IntervalToSeconds(Interval interval) {
    const Unit* unit = FindUnit(interval);
    return unit != nullptr ? unit->seconds : 0.0f;
}

std::optional<std::string_view> Duration::IntervalToString(Interval interval, float count) {
    const Unit* unit = FindUnit(interval);
    if (unit == nullptr) {
        return std::nullopt;
    }
    return count <= 1.0f ? unit->singular : unit->plural;
}

std::string Duration::ToString() const {
    // The count keeps its fraction, so the largest unit that fits says it all: what a further
    // unit could add is only float error, and with it the text would no longer read back.
    for (auto unit = Units().rbegin(); unit != Units().rend(); ++unit) {
        // For 90 seconds, week, day and hour are too large and minute fits, giving 1.5. A NaN
        // fails each comparison and so ends in the empty text below.
        if (secondsValue >= unit->seconds) {
            const float count = secondsValue / unit->seconds;
            return fmt::format("{} {}", count, count <= 1.0f ? unit->singular : unit->plural);
        }
    }
    return {};
}

}  // namespace QModules::GameConfiguration::ConfigLoader
