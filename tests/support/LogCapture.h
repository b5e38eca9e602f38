/*
 * Collects log entries in memory through a sink registered for the object's lifetime, so a test
 * can run code and then inspect its errors.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::test {

// Records the log lines written while it lives, with the console switched off.
class LogCapture {
public:
    LogCapture() {
        Log::SetConsoleEnabled(false);
        Log::AddSink(m_sink);
    }
    ~LogCapture() {
        Log::RemoveSink(m_sink);
        Log::SetConsoleEnabled(true);
    }
    // A copy would share m_sink, and its destructor would unregister it while the original still
    // records.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Filters on reading and clears nothing, so a later call returns earlier errors again, oldest
    // first.
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const LogEntry& entry : m_sink->entries) {
            if (entry.level == LogLevel::Error) {
                lines.push_back(entry.text);
            }
        }
        return lines;
    }

private:
    struct Sink : ILogSink {
        void Write(const LogEntry& entry) override { entries.push_back(entry); }
        std::vector<LogEntry> entries;
    };
    std::shared_ptr<Sink> m_sink = std::make_shared<Sink>();
};

}  // namespace engine::test
