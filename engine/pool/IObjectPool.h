#pragma once

#include <cstdint>

namespace engine {

// A pool of reusable objects of a pointer-like handle type T (Ref<GameObject>, shared_ptr,
// raw pointer). An object handed out belongs to the caller until released; idle objects
// belong to the pool. Releasing an object that is already idle in the pool is detected, logged
// as an error and ignored; releasing one the pool never handed out is not detected. Main
// thread only; the callbacks run synchronously inside Get, Release and Clear.
template <typename T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    // An idle object (the last one released) or a new one, after the take callback ran on it.
    virtual T Get() = 0;
    virtual void Release(const T& object) = 0;
    // Drops every idle object through the destroy callback; objects handed out stay counted.
    virtual void Clear() = 0;

    // Objects made and not yet dropped.
    virtual int32_t CountAll() const = 0;
    virtual int32_t CountActive() const = 0;
    virtual int32_t CountInactive() const = 0;
};

}  // namespace engine
