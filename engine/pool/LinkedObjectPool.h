#pragma once

#include <cstdint>
#include <forward_list>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/pool/IObjectPool.h"
#include "engine/pool/ObjectPoolCallbacks.h"

namespace engine {

// Idle objects wait last-in first-out in a linked list. List nodes are kept and reused, so
// after warm-up Get and Release allocate nothing; at most `maxSize` objects are kept idle (0 or
// less keeps none). A double release costs a walk of the idle objects.
template <typename T>
class LinkedObjectPool final : public IObjectPool<T> {
public:
    // Throws std::invalid_argument when `create` is missing.
    LinkedObjectPool(ObjectPoolCallbacks<T> callbacks, int32_t maxSize)
        : m_callbacks(std::move(callbacks)), m_maxSize(maxSize) {
        if (!m_callbacks.create) {
            throw std::invalid_argument("LinkedObjectPool: a create callback is required");
        }
    }
    ~LinkedObjectPool() override = default;
    LinkedObjectPool(const LinkedObjectPool&) = delete;
    LinkedObjectPool& operator=(const LinkedObjectPool&) = delete;

    T Get() override {
        T object;
        if (m_idle.empty()) {
            object = m_callbacks.create();
            ++m_countAll;
        } else {
            object = std::move(m_idle.front());
            m_idle.front() = T();
            m_spareNodes.splice_after(m_spareNodes.before_begin(), m_idle, m_idle.before_begin());
            --m_idleCount;
        }
        if (m_callbacks.onTake) {
            m_callbacks.onTake(object);
        }
        return object;
    }

    void Release(const T& object) override {
        for (const T& idle : m_idle) {
            if (idle == object) {
                Log::Error("LinkedObjectPool: an object released to the pool is already idle in it; release ignored");
                return;
            }
        }
        if (m_callbacks.onReturn) {
            m_callbacks.onReturn(object);
        }
        if (m_idleCount >= m_maxSize) {
            Drop(object);
            return;
        }
        if (m_spareNodes.empty()) {
            m_idle.push_front(object);
        } else {
            m_idle.splice_after(m_idle.before_begin(), m_spareNodes, m_spareNodes.before_begin());
            m_idle.front() = object;
        }
        ++m_idleCount;
    }

    void Clear() override {
        // Taken out first: a destroy callback may use the pool. Most recently released first.
        std::forward_list<T> idle;
        idle.swap(m_idle);
        m_idleCount = 0;
        for (T& object : idle) {
            Drop(object);
            object = T();
        }
        m_spareNodes.splice_after(m_spareNodes.before_begin(), idle);
    }

    int32_t CountAll() const override { return m_countAll; }
    int32_t CountActive() const override { return m_countAll - m_idleCount; }
    int32_t CountInactive() const override { return m_idleCount; }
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
    int32_t m_idleCount = 0;
    std::forward_list<T> m_idle;
    std::forward_list<T> m_spareNodes;
};

}  // namespace engine
