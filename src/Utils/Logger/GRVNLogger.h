#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
class Clock;
}

#ifdef GRVN_DEVELOPMENT_BUILD
inline constexpr bool GRVN_LOGS_ENABLED = true;
#else
inline constexpr bool GRVN_LOGS_ENABLED = false;
#endif

// The game's logger. With logging enabled each call writes one engine log line,
// "[HH:mm:ss] [tag]: message", or "[HH:mm:ss] message" when the tag is empty; Log writes an
// info line, LogWarning a warning, LogError an error. With logging disabled every call
// returns at once and a message function is not called.
//
// Game code uses `GRVNLogger`, enabled exactly in development builds; the other
// instantiation exists so that both behaviours can be exercised in any build.
template <bool LOGS_ENABLED>
class BasicGRVNLogger {
public:
    using MessageFunction = std::function<std::string()>;
    // Produces the "HH:mm:ss" text of the time stamp.
    using TimeStampSource = std::function<std::string()>;

    static constexpr bool LogsEnabled() { return LOGS_ENABLED; }

    static void Log(std::string_view message) { Write(engine::LogLevel::Info, message, {}); }
    static void Log(const MessageFunction& message) { Write(engine::LogLevel::Info, message, {}); }
    static void Log(std::string_view message, std::string_view tag) { Write(engine::LogLevel::Info, message, tag); }
    static void Log(const MessageFunction& message, std::string_view tag) {
        Write(engine::LogLevel::Info, message, tag);
    }

    static void LogWarning(std::string_view message) { Write(engine::LogLevel::Warning, message, {}); }
    static void LogWarning(const MessageFunction& message) { Write(engine::LogLevel::Warning, message, {}); }
    static void LogWarning(std::string_view message, std::string_view tag) {
        Write(engine::LogLevel::Warning, message, tag);
    }
    static void LogWarning(const MessageFunction& message, std::string_view tag) {
        Write(engine::LogLevel::Warning, message, tag);
    }

    static void LogError(std::string_view message) { Write(engine::LogLevel::Error, message, {}); }
    static void LogError(const MessageFunction& message) { Write(engine::LogLevel::Error, message, {}); }
    static void LogError(std::string_view message, std::string_view tag) {
        Write(engine::LogLevel::Error, message, tag);
    }
    static void LogError(const MessageFunction& message, std::string_view tag) {
        Write(engine::LogLevel::Error, message, tag);
    }

    // Sets where time stamps come from; shared by both instantiations. The application sets
    // it at start, normally to LocalTimeStamp(its clock). Until then, or after an empty
    // source is set, the stamp reads "00:00:00". Main thread only.
    static void SetTimeStampSource(TimeStampSource source);
    // The local time of day of the clock's current UTC time, in the machine's time zone.
    // The clock must outlive every use of the returned source.
    static TimeStampSource LocalTimeStamp(const engine::Clock& clock);

private:
    static void Write(engine::LogLevel level, std::string_view message, std::string_view tag) {
        if constexpr (LOGS_ENABLED) {
            engine::Log::Write(level, ProcessTimeMessage(message, tag));
        }
    }
    static void Write(engine::LogLevel level, const MessageFunction& message, std::string_view tag) {
        if constexpr (LOGS_ENABLED) {
            if (message) {
                Write(level, message(), tag);
            }
        }
    }

    static std::string ProcessTimeMessage(std::string_view message, std::string_view tag);
};

extern template class BasicGRVNLogger<true>;
extern template class BasicGRVNLogger<false>;

using GRVNLogger = BasicGRVNLogger<GRVN_LOGS_ENABLED>;
