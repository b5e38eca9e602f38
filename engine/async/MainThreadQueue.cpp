/*
 * Collects callbacks under a mutex and runs them in batches: Drain swaps the pending list out,
 * then calls each entry with the lock released, so a callback may itself call Post without
 * deadlocking.
 */
#include "engine/async/MainThreadQueue.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/async/ExceptionText.h"
#include "engine/core/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> callback) {
    if (!callback) {
        return;
    }
    std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(callback));
}

void MainThreadQueue::Drain() {
    // A nested call would swap m_running while the loop below is iterating over it.
    if (m_draining) {
        throw std::logic_error("MainThreadQueue::Drain was called from one of its callbacks.");
    }
    {
        std::lock_guard lock(m_mutex);
        // m_running was cleared by the previous drain, so m_pending becomes empty here.
        m_running.swap(m_pending);
    }
    m_draining = true;
    for (std::function<void()>& callback : m_running) {
        try {
            callback();
        } catch (...) {
            Log::Exception("Main-thread callback failed: " + detail::ExceptionText(std::current_exception()));
        }
    }
    m_running.clear();
    m_draining = false;
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(m_mutex);
    return m_pending.size();
}

}  // namespace engine
