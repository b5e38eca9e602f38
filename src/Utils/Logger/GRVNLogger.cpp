/*
 * Builds the text of log lines: a time stamp from a replaceable source, an optional tag and the
 * message. The source lives outside the class template, so both instantiations read the same one.
 */
#include "Utils/Logger/GRVNLogger.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <utility>

#include "engine/core/Clock.h"

namespace {

// A function-local static is created on first use, so a logger call made during static
// initialization still finds it.
std::function<std::string()>& TimeStampSourceSlot() {
    static std::function<std::string()> source;
    return source;
}

std::string TimeStamp() {
    const auto& source = TimeStampSourceSlot();
    return source ? source() : std::string("00:00:00");
}

}  // namespace

template <bool LOGS_ENABLED>
void BasicGRVNLogger<LOGS_ENABLED>::SetTimeStampSource(TimeStampSource source) {
    TimeStampSourceSlot() = std::move(source);
}

template <bool LOGS_ENABLED>
typename BasicGRVNLogger<LOGS_ENABLED>::TimeStampSource BasicGRVNLogger<LOGS_ENABLED>::LocalTimeStamp(
    const engine::Clock& clock) {
    return [&clock] {
        const std::time_t utc = std::chrono::system_clock::to_time_t(clock.UtcNow());
        std::tm local{};
        // Fills the local struct instead of the shared buffer that localtime uses.
        localtime_r(&utc, &local);
        return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
    };
}

template <bool LOGS_ENABLED>
std::string BasicGRVNLogger<LOGS_ENABLED>::ProcessTimeMessage(std::string_view message, std::string_view tag) {
    if (tag.empty()) {
        return fmt::format("[{}] {}", TimeStamp(), message);
    }
    return fmt::format("[{}] [{}]: {}", TimeStamp(), tag, message);
}

// These match the extern template declarations in the header; without them the members defined
// here would not link.
template class BasicGRVNLogger<true>;
template class BasicGRVNLogger<false>;
