/*
 * Parses the leading major.minor of a system version text, with both number reads sharing one
 * index into it.
 */
#include "QModules/UserConsent/IosDevice.h"

#include <charconv>

namespace QModules::UserConsent {
namespace {

// Reads digits at `at` into `out`; false when there are none.
bool ReadNumber(const std::string& text, std::size_t& at, int32_t& out) {
    const char* begin = text.data() + at;
    const char* end = text.data() + text.size();
    // from_chars reports overflow as an error, so 99999999999 gives false. It accepts a minus
    // sign, hence the negative checks in ParseVersion.
    const auto [next, error] = std::from_chars(begin, end, out);
    if (error != std::errc() || next == begin) {
        return false;
    }
    at = static_cast<std::size_t>(next - text.data());
    return true;
}

}  // namespace

IosDevice::Version IosDevice::ParseVersion(const std::string& text) {
    Version version;
    std::size_t at = 0;
    if (!ReadNumber(text, at, version.major) || version.major < 0) {
        return {};
    }
    if (at < text.size()) {
        ++at;
        // For "14.5.1" the minor read stops at the second dot and the rest is ignored; "14." gives
        // 0.0, as no digits follow.
        if (text[at - 1] != '.' || !ReadNumber(text, at, version.minor) || version.minor < 0) {
            return {};
        }
    }
    return version;
}

}  // namespace QModules::UserConsent
