/*
 * Formats each log entry as "[Level] text" outside the lock, then appends it to a bounded deque
 * under it; Lines copies the deque under the same mutex.
 */
#include "Utils/Debug/Console/RecentLogLines.h"

namespace GRVN::Utils::Debug::Console {

namespace {

const char* LevelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Info:
            return "Info";
        case engine::LogLevel::Warning:
            return "Warning";
        case engine::LogLevel::Error:
            return "Error";
        case engine::LogLevel::Exception:
            return "Exception";
    }
    return "Info";
}

}  // namespace

void RecentLogLines::Write(const engine::LogEntry& entry) {
    std::string line = std::string("[") + LevelName(entry.level) + "] " + entry.text;
    const std::lock_guard lock(m_mutex);
    // A capacity of 0 keeps nothing; without this test size() would equal it and pop_front would
    // run on an empty deque.
    if (m_capacity == 0) {
        return;
    }
    if (m_lines.size() == m_capacity) {
        m_lines.pop_front();
    }
    m_lines.push_back(std::move(line));
}

std::vector<std::string> RecentLogLines::Lines() const {
    const std::lock_guard lock(m_mutex);
    return {m_lines.begin(), m_lines.end()};
}

}  // namespace GRVN::Utils::Debug::Console
