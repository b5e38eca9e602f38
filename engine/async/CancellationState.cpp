#include "engine/async/CancellationState.h"

#include <algorithm>
#include <string>

#include "engine/async/ExceptionText.h"
#include "engine/core/Log.h"

namespace engine::detail {
namespace {

// Cancel runs from destructors, so a failing callback is reported and the others still run.
void RunCallback(const std::function<void()>& callback) {
    try {
        callback();
    } catch (...) {
        Log::Exception("Cancellation callback failed: " + ExceptionText(std::current_exception()));
    }
}

}  // namespace

void CancellationState::Cancel() {
    {
        std::lock_guard lock(m_mutex);
        if (m_cancelled.load(std::memory_order_relaxed)) {
            return;
        }
        m_cancelled.store(true, std::memory_order_release);
    }
    // One at a time, taken under the lock, so an unregistration made by an earlier callback holds.
    while (true) {
        std::function<void()> callback;
        {
            std::lock_guard lock(m_mutex);
            if (m_callbacks.empty()) {
                break;
            }
            callback = std::move(m_callbacks.front().second);
            m_callbacks.erase(m_callbacks.begin());
        }
        RunCallback(callback);
    }
}

uint64_t CancellationState::Register(std::function<void()> callback) {
    {
        std::lock_guard lock(m_mutex);
        if (!m_cancelled.load(std::memory_order_relaxed)) {
            const uint64_t id = m_nextId++;
            m_callbacks.emplace_back(id, std::move(callback));
            return id;
        }
    }
    RunCallback(callback);
    return 0;
}

void CancellationState::Unregister(uint64_t id) {
    std::lock_guard lock(m_mutex);
    const auto found =
        std::find_if(m_callbacks.begin(), m_callbacks.end(), [id](const auto& entry) { return entry.first == id; });
    if (found != m_callbacks.end()) {
        m_callbacks.erase(found);
    }
}

}  // namespace engine::detail
