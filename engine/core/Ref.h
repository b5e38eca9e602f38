#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// A weak handle to a scene object or component. It reads empty once its object has been
// destroyed (at the end of the frame in which Destroy was called). Hold a Ref, never a raw
// pointer, past the call in which you got it.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    explicit Ref(std::weak_ptr<T> pointer) : m_pointer(std::move(pointer)) {}

    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
        : m_pointer(other.Weak()) {}

    // The object, or null once destroyed. The pointer is valid until the end of the frame.
    T* Get() const { return m_pointer.lock().get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !m_pointer.expired(); }
    bool IsAlive() const { return !m_pointer.expired(); }

    const std::weak_ptr<T>& Weak() const { return m_pointer; }

    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return !m_pointer.owner_before(other.Weak()) && !other.Weak().owner_before(m_pointer);
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }

    // A handle of a derived type when the object is one, else an empty handle.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(m_pointer.lock()));
    }

private:
    std::weak_ptr<T> m_pointer;
};

}  // namespace engine
