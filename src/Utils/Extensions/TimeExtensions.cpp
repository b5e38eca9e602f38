/*
 * Formats a duration by splitting it into days, hours, minutes and seconds and choosing which one
 * or two of them to show. The float form converts to milliseconds and calls the other, where the
 * flags and the size of the span select the parts and PartWriter turns them into text.
 */
#include "Utils/Extensions/TimeExtensions.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace GRVN::Utils {
namespace {

// Carries the localization flag, so that unit letters and separator change together: 2 minutes 5
// seconds is "02m 05s" with it and "02:05" without.
class PartWriter {
public:
    explicit PartWriter(bool showLocalization) : m_showLocalization(showLocalization) {}

    std::string Part(int64_t value, char unit) const {
        // Two digits after the sign, as "-05" for a negative span.
        std::string text = fmt::format("{}{:02}", value < 0 ? "-" : "", std::llabs(value));
        if (m_showLocalization) {
            text += unit;
        }
        return text;
    }

    std::string Parts(int64_t larger, char largerUnit, int64_t smaller, char smallerUnit) const {
        return Part(larger, largerUnit) + (m_showLocalization ? " " : ":") + Part(smaller, smallerUnit);
    }

private:
    bool m_showLocalization;
};

}  // namespace

std::string TimeExtensions::GetTimeFormat(float seconds, bool showLocalization) {
    // Rounding comes before the split, so 59.9996 seconds becomes 60000 ms and reads "01:00"
    // rather than "59".
    const auto milliseconds = std::chrono::milliseconds(std::llround(static_cast<double>(seconds) * 1000.0));
    return GetTimeFormat(milliseconds, showLocalization, false, false);
}

std::string TimeExtensions::GetTimeFormat(std::chrono::milliseconds time, bool showLocalization, bool showOnlyHours,
                                          bool omitTrailingZeroes) {
    using std::chrono::duration_cast;
    const PartWriter writer(showLocalization);

    // Components truncate toward zero, so a negative span has negative components.
    const int64_t totalHours = duration_cast<std::chrono::hours>(time).count();
    const int64_t d = duration_cast<std::chrono::days>(time).count();
    // Hours left over after whole days: 49 hours give d = 2 and h = 1.
    const int64_t h = totalHours % 24;
    const int64_t m = duration_cast<std::chrono::minutes>(time).count() % 60;
    const int64_t s = duration_cast<std::chrono::seconds>(time).count() % 60;

    if (showOnlyHours) {
        // Total hours are not reduced by days, so 50 hours read "50h" with localization on.
        return totalHours > 0 ? writer.Part(totalHours, 'h') : writer.Part(m, 'm');
    }
    if (d > 0) {
        // Exactly 24 hours give "01d" when zeroes are omitted, else "01d 00h".
        return h == 0 && omitTrailingZeroes ? writer.Part(d, 'd') : writer.Parts(d, 'd', h, 'h');
    }
    if (h > 0) {
        return m == 0 && omitTrailingZeroes ? writer.Part(h, 'h') : writer.Parts(h, 'h', m, 'm');
    }
    // Tested before the seconds-only case, so a zero span reads "00m" when zeroes are omitted and
    // "00s" otherwise.
    if (s == 0 && omitTrailingZeroes) {
        return writer.Part(m, 'm');
    }
    if (m == 0) {
        return writer.Part(s, 's');
    }
    return writer.Parts(m, 'm', s, 's');
}

}  // namespace GRVN::Utils
