#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>

namespace engine {

// A callable with an identity. A delegate made from (object, member function) equals every
// other delegate made from the same pair, so a subscriber can unsubscribe with a fresh copy.
// A delegate made from a lambda or free callable equals only its own copies.
template <typename... Args>
class Delegate {
public:
    Delegate() = default;

    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_v<F&, Args...>)
    Delegate(F&& function)  // NOLINT(google-explicit-constructor): lambdas convert implicitly
        : m_function(std::forward<F>(function)), m_lambdaId(NextLambdaId()) {}

    template <typename C, typename M>
    static Delegate From(C* object, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= sizeof(MethodBytes), "member function pointer too large");
        Delegate delegate;
        delegate.m_function = [object, method](Args... args) {
            std::invoke(method, object, std::forward<Args>(args)...);
        };
        delegate.m_target = object;
        delegate.m_methodType = &typeid(M);
        std::memcpy(delegate.m_method.data(), &method, sizeof(M));
        return delegate;
    }

    void operator()(Args... args) const { m_function(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(m_function); }

    // The object a member delegate calls; null for lambdas.
    const void* Target() const { return m_target; }

    bool operator==(const Delegate& other) const {
        if (m_lambdaId != 0 || other.m_lambdaId != 0) {
            return m_lambdaId == other.m_lambdaId;
        }
        if (m_methodType == nullptr || other.m_methodType == nullptr) {
            return m_methodType == other.m_methodType && !m_function && !other.m_function;
        }
        return m_target == other.m_target && *m_methodType == *other.m_methodType &&
               m_method == other.m_method;
    }

    std::size_t Hash() const {
        if (m_lambdaId != 0) {
            return std::hash<uint64_t>{}(m_lambdaId);
        }
        std::size_t hash = std::hash<const void*>{}(m_target);
        for (unsigned char byte : m_method) {
            hash = hash * 31 + byte;
        }
        return hash;
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    static uint64_t NextLambdaId() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    std::function<void(Args...)> m_function;
    const void* m_target = nullptr;
    const std::type_info* m_methodType = nullptr;
    MethodBytes m_method{};
    uint64_t m_lambdaId = 0;
};

template <typename C, typename R, typename... MArgs>
auto MakeDelegate(C* object, R (C::*method)(MArgs...)) {
    return Delegate<MArgs...>::From(object, method);
}

template <typename C, typename R, typename... MArgs>
auto MakeDelegate(const C* object, R (C::*method)(MArgs...) const) {
    return Delegate<MArgs...>::From(object, method);
}

}  // namespace engine

template <typename... Args>
struct std::hash<engine::Delegate<Args...>> {
    std::size_t operator()(const engine::Delegate<Args...>& delegate) const { return delegate.Hash(); }
};
