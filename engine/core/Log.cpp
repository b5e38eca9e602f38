/*
 * Sends each log line to a spdlog console logger on standard error and to the registered sinks.
 * The four level functions all end in Write, which copies the sink list and the console switch
 * under one mutex and produces its output after releasing it. Adding or removing sinks and
 * switching the console take the same mutex, so they can run while other threads are writing
 * lines.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks;
    bool consoleEnabled = true;
    std::shared_ptr<spdlog::logger> console;

    LogState() {
        console = spdlog::stderr_color_mt("grvn");
        console->set_pattern("[%l] %v");
        console->set_level(spdlog::level::info);
    }
};

// Built on first use, so logging already works from other static initialisers; the language makes
// that first construction thread-safe.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Exception:
            return spdlog::level::critical;
    }
    return spdlog::level::info;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Exception:
            return "Exception";
    }
    return "Unknown";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
void Log::Exception(std::string_view text) {
    Write(LogLevel::Exception, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::vector<std::shared_ptr<ILogSink>> sinks;
    bool console = false;
    {
        std::lock_guard lock(state.mutex);
        sinks = state.sinks;
        console = state.consoleEnabled;
    }
    if (console) {
        // The text is an argument, not the format string, so braces in it print as they are.
        state.console->log(ToSpdlog(level), "{}", text);
    }
    // Sinks are called outside the lock so that a sink may itself log or remove sinks.
    const LogEntry entry{level, std::string(text)};
    for (const auto& sink : sinks) {
        sink->Write(entry);
    }
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(std::move(sink));
}

// A Write that copied the list before this call may still reach the sink afterwards; its
// shared_ptr keeps the sink alive until then. A sink added twice loses both entries.
void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().consoleEnabled = enabled;
}

}  // namespace engine
