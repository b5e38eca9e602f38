#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace GRVN::Utils::Debug::Console {

// A log sink that keeps the last `capacity` lines of the engine log, oldest first, each with its
// level ("[Warning] ..."). Lines may arrive from any thread; Lines copies them out under a lock.
class RecentLogLines final : public engine::ILogSink {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 40;

    explicit RecentLogLines(std::size_t capacity = DEFAULT_CAPACITY) : m_capacity(capacity) {}

    void Write(const engine::LogEntry& entry) override;
    std::vector<std::string> Lines() const;

private:
    const std::size_t m_capacity;
    mutable std::mutex m_mutex;
    std::deque<std::string> m_lines;
};

}  // namespace GRVN::Utils::Debug::Console
