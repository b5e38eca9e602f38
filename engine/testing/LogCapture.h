#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing {

// Captures every engine log line written while it lives: it adds a sink on construction and
// removes it on destruction. Lines may arrive from any thread.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Lines() const;
    // The texts of the lines of one level, in order.
    std::vector<std::string> Lines(LogLevel level) const;
    // Whether a line of this level contains `text`.
    bool Contains(LogLevel level, std::string_view text) const;
    int32_t Count(LogLevel level) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> m_sink;
};

}  // namespace engine::testing
