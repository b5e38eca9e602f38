#pragma once

#include <chrono>
#include <string>

namespace GRVN::Utils {

// Durations as short text. Each part has at least two digits, followed by its unit letter
// ("d", "h", "m", "s") when showLocalization is set; parts are separated by a blank when
// showLocalization is set, else by ":". A span shows its largest non-zero part and the part
// below it (under a minute, the seconds alone).
class TimeExtensions {
public:
    // Seconds rounded to the nearest millisecond, then formatted as the span form with
    // both further flags off.
    static std::string GetTimeFormat(float seconds, bool showLocalization);

    // showOnlyHours: the whole total hours, or the minutes within the hour when under an
    // hour. omitTrailingZeroes: the larger part alone when the smaller one is zero.
    static std::string GetTimeFormat(std::chrono::milliseconds time, bool showLocalization, bool showOnlyHours,
                                     bool omitTrailingZeroes);
};

}  // namespace GRVN::Utils
