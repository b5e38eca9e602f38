#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel : int32_t { Info = 0, Warning = 1, Error = 2, Exception = 3 };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// Receives every line written to the engine log. Sinks may be called from any thread.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// The engine's log: info, warning, error and exception lines, written to the console
// (unless switched off) and to every added sink.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    static void SetConsoleEnabled(bool enabled);
};

}  // namespace engine
