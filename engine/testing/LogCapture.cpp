/*
 * Records log entries in memory for later queries. The constructor registers a Sink with Log and
 * the destructor removes it. Queries work on a copy of the entries, so they do not hold the lock
 * while filtering.
 */
#include "engine/testing/LogCapture.h"

#include <algorithm>
#include <mutex>

namespace engine::testing {

// The mutex guards the entries because writes and queries can come from different threads.
// Ownership is shared, so the sink can be handed to Log while the capture keeps its own reference.
class LogCapture::Sink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override {
        std::lock_guard lock(m_mutex);
        m_entries.push_back(entry);
    }

    std::vector<LogEntry> Entries() const {
        std::lock_guard lock(m_mutex);
        return m_entries;
    }

    void Clear() {
        std::lock_guard lock(m_mutex);
        m_entries.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<LogEntry> m_entries;
};

LogCapture::LogCapture() : m_sink(std::make_shared<Sink>()) {
    Log::AddSink(m_sink);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(m_sink);
}

std::vector<LogEntry> LogCapture::Entries() const {
    return m_sink->Entries();
}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    // The loop runs over a temporary copy, so moving the texts out leaves the recorded entries
    // intact.
    for (LogEntry& entry : m_sink->Entries()) {
        lines.push_back(std::move(entry.text));
    }
    return lines;
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    std::vector<std::string> lines;
    for (LogEntry& entry : m_sink->Entries()) {
        if (entry.level == level) {
            lines.push_back(std::move(entry.text));
        }
    }
    return lines;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    const std::vector<LogEntry> entries = m_sink->Entries();
    // An empty text matches any entry of the level.
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& entry) {
        return entry.level == level && entry.text.find(text) != std::string::npos;
    });
}

int32_t LogCapture::Count(LogLevel level) const {
    const std::vector<LogEntry> entries = m_sink->Entries();
    return static_cast<int32_t>(
        std::count_if(entries.begin(), entries.end(), [&](const LogEntry& entry) { return entry.level == level; }));
}

void LogCapture::Clear() {
    m_sink->Clear();
}

}  // namespace engine::testing
