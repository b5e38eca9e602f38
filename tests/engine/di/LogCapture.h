/*
 * Registers a sink with the global log on construction and removes it on destruction, keeping the
 * text of error entries and ignoring other levels.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace ditest {

// Collects the log's error lines while it lives.
class LogCapture {
public:
    LogCapture() : m_sink(std::make_shared<Sink>()) { engine::Log::AddSink(m_sink); }
    ~LogCapture() { engine::Log::RemoveSink(m_sink); }
    // Not copyable: two copies would share one sink, and the first to be destroyed would remove it
    // for both.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Errors() const { return m_sink->errors; }
    void Clear() { m_sink->errors.clear(); }

private:
    struct Sink : engine::ILogSink {
        void Write(const engine::LogEntry& entry) override {
            if (entry.level == engine::LogLevel::Error) {
                errors.push_back(entry.text);
            }
        }
        std::vector<std::string> errors;
    };
    std::shared_ptr<Sink> m_sink;
};

}  // namespace ditest
