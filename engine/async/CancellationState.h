#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::detail {

// The flag and callbacks shared by a CancellationSource and its tokens. The flag may be read
// from any thread; callbacks run on the thread that cancels.
class CancellationState {
public:
    bool IsCancellationRequested() const { return m_cancelled.load(std::memory_order_acquire); }

    // Sets the flag once and runs the callbacks registered until then, in registration order.
    // A callback may register (it runs at once) or unregister others (they do not run).
    void Cancel();

    // Returns an id for Unregister, or 0 when already cancelled: the callback then ran at once.
    uint64_t Register(std::function<void()> callback);
    void Unregister(uint64_t id);

private:
    std::atomic<bool> m_cancelled{false};
    std::mutex m_mutex;
    std::vector<std::pair<uint64_t, std::function<void()>>> m_callbacks;
    uint64_t m_nextId = 1;
};

}  // namespace engine::detail
