#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/EnumNames.h"
#include "engine/json/Field.h"

namespace QModules::GameConfiguration::ConfigLoader {

// A time span in seconds. Its JSON form is the object {"secondsValue": seconds}; its text form
// is a number, one blank and a unit word ("5 min", "1.5 h").
class Duration {
public:
    enum class Interval : int32_t {
        SECOND = 0,
        MINUTE = 1,
        HOUR = 2,
        DAY = 3,
        WEEK = 4,
    };

    Duration() = default;
    explicit Duration(float seconds) : secondsValue(seconds) {}
    // The duration a text gives (see ParseToSeconds); zero seconds, with the error logged, when
    // the text does not read.
    explicit Duration(std::string_view text);

    float Seconds() const { return secondsValue; }
    // A duration reads as its number of seconds wherever a float is wanted.
    operator float() const { return secondsValue; }  // NOLINT(google-explicit-constructor)

    // The seconds of a duration text: exactly two parts split at each blank; the first, trimmed,
    // is a number with a point as decimal separator (empty for 0), the second, trimmed, a unit
    // word of the table in Duration.cpp, matched with case (empty for seconds). Empty when the
    // text does not read: the reason is logged as an error and put in `error` when it is not null.
    static std::optional<float> ParseToSeconds(std::string_view text, std::string* error = nullptr);
    // The unit of a unit word; empty for a word not in the table.
    static std::optional<Interval> ParseDurationInterval(std::string_view word);
    // 1, 60, 3600, 86400 or 604800; 0 for a value that is no unit.
    static float IntervalToSeconds(Interval interval);
    // The unit's word, singular for a count of at most 1; empty for a value that is no unit.
    static std::optional<std::string_view> IntervalToString(Interval interval, float count);

    // The span in its largest whole unit with the fraction kept: 90 s are "1.5 minutes", 60 s
    // "1 minute". The count is written in the form ParseToSeconds reads back, whatever the
    // machine's locale. Empty for a span under one second, zero, negative or not a number.
    std::string ToString() const;

    bool operator==(const Duration&) const = default;

    static constexpr auto Fields() { return std::tuple{engine::json::Field{"secondsValue", &Duration::secondsValue}}; }

private:
    float secondsValue = 0.0f;
};

constexpr auto EnumEntries(Duration::Interval) {
    using Interval = Duration::Interval;
    return std::array{engine::EnumEntry{Interval::SECOND, "SECOND"}, engine::EnumEntry{Interval::MINUTE, "MINUTE"},
                      engine::EnumEntry{Interval::HOUR, "HOUR"}, engine::EnumEntry{Interval::DAY, "DAY"},
                      engine::EnumEntry{Interval::WEEK, "WEEK"}};
}

}  // namespace QModules::GameConfiguration::ConfigLoader
