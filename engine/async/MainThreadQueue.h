#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Callbacks posted from any thread (workers, platform stand-ins) to run on the main thread,
// where the Scheduler drains the queue once a frame. Callbacks run in the order posted.
class MainThreadQueue {
public:
    // Any thread.
    void Post(std::function<void()> callback);

    // Main thread. Runs what was posted before the call; what callbacks post meanwhile waits for
    // the next Drain. A callback that throws is logged and the others still run.
    void Drain();

    // Any thread.
    std::size_t PendingCount() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
    // Reused each drain, so that a steady flow does not allocate.
    std::vector<std::function<void()>> m_running;
    bool m_draining = false;
};

}  // namespace engine
