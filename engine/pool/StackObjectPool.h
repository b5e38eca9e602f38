#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/pool/IObjectPool.h"
#include "engine/pool/ObjectPoolCallbacks.h"

namespace engine {

// Idle objects wait last-in first-out in a stack. The initial capacity is room reserved up
// front, not objects made; at most `maxSize` objects are kept idle. A double release costs a
// scan of the idle objects.
template <typename T>
class StackObjectPool final : public IObjectPool<T> {
public:
    // Throws std::invalid_argument when `maxSize` is 0 or less or `create` is missing: a pool
    // that can keep nothing is a set-up fault, refused where it is made.
    StackObjectPool(ObjectPoolCallbacks<T> callbacks, int32_t initialCapacity, int32_t maxSize)
        : m_callbacks(std::move(callbacks)), m_maxSize(maxSize) {
        if (maxSize <= 0) {
            throw std::invalid_argument("StackObjectPool: the maximum size must be greater than 0");
        }
        if (!m_callbacks.create) {
            throw std::invalid_argument("StackObjectPool: a create callback is required");
        }
        m_idle.reserve(static_cast<std::size_t>(std::clamp(initialCapacity, 0, maxSize)));
    }
    ~StackObjectPool() override = default;
    StackObjectPool(const StackObjectPool&) = delete;
    StackObjectPool& operator=(const StackObjectPool&) = delete;

    T Get() override {
        T object;
        if (m_idle.empty()) {
            object = m_callbacks.create();
            ++m_countAll;
        } else {
            object = std::move(m_idle.back());
            m_idle.pop_back();
        }
        if (m_callbacks.onTake) {
            m_callbacks.onTake(object);
        }
        return object;
    }

    void Release(const T& object) override {
        if (std::find(m_idle.begin(), m_idle.end(), object) != m_idle.end()) {
            Log::Error("StackObjectPool: an object released to the pool is already idle in it; release ignored");
            return;
        }
        if (m_callbacks.onReturn) {
            m_callbacks.onReturn(object);
        }
        if (static_cast<int32_t>(m_idle.size()) < m_maxSize) {
            m_idle.push_back(object);
            return;
        }
        Drop(object);
    }

    void Clear() override {
        // Taken out first: a destroy callback may use the pool. Top of the stack first.
        std::vector<T> idle;
        idle.swap(m_idle);
        for (auto it = idle.rbegin(); it != idle.rend(); ++it) {
            Drop(*it);
        }
        if (m_idle.empty()) {
            idle.clear();
            m_idle.swap(idle);  // keeps the reserved room
        }
    }

    int32_t CountAll() const override { return m_countAll; }
    int32_t CountActive() const override { return m_countAll - CountInactive(); }
    int32_t CountInactive() const override { return static_cast<int32_t>(m_idle.size()); }
    int32_t MaxSize() const { return m_maxSize; }

private:
    void Drop(const T& object) {
        --m_countAll;
        if (m_callbacks.onDestroy) {
            m_callbacks.onDestroy(object);
        }
    }

    ObjectPoolCallbacks<T> m_callbacks;
    int32_t m_maxSize;
    int32_t m_countAll = 0;
    std::vector<T> m_idle;
};

}  // namespace engine
