#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

// A callable with an identity. A delegate made from (object, member function) equals every
// other delegate made from the same pair, so a subscriber can unsubscribe with a fresh copy.
// A delegate made from a lambda or free callable equals only its own copies.
//
// A member delegate holds the object pointer and the member pointer's bytes and calls through a
// function made for that pair: making, copying and calling it never allocate. A lambda is kept
// on the heap, shared by the delegate's copies (one allocation when it is made), so that moving
// the delegate while it runs, as a growing listener list does, leaves the running lambda in place.
template <typename... Args>
class Delegate {
public:
    Delegate() = default;

    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_v<std::decay_t<F>&, Args...>)
        Delegate(F&& function) {  // NOLINT(google-explicit-constructor): lambdas convert implicitly
        using Callable = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Callable> || IsStdFunction<Callable>::value) {
            if (!function) {
                return;  // an empty callable makes an empty delegate, which lists ignore
            }
        }
        m_invoke = &InvokeCallable<Callable>;
        m_callable = std::make_shared<Callable>(std::forward<F>(function));
        m_lambdaId = NextLambdaId();
    }

    template <typename C, typename M>
    static Delegate From(C* object, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= sizeof(MethodBytes), "member function pointer too large");
        static_assert(std::is_trivially_copyable_v<M>);
        Delegate delegate;
        delegate.m_invoke = &InvokeMember<C, M>;
        delegate.m_target = object;
        delegate.m_methodType = &typeid(M);
        std::memcpy(delegate.m_method.data(), &method, sizeof(M));
        return delegate;
    }

    void operator()(Args... args) const { m_invoke(*this, std::forward<Args>(args)...); }
    explicit operator bool() const { return m_invoke != nullptr; }

    // The object a member delegate calls; null for lambdas.
    const void* Target() const { return m_target; }

    bool operator==(const Delegate& other) const {
        if (m_lambdaId != 0 || other.m_lambdaId != 0) {
            return m_lambdaId == other.m_lambdaId;
        }
        if (m_methodType == nullptr || other.m_methodType == nullptr) {
            return m_methodType == other.m_methodType && !m_invoke && !other.m_invoke;
        }
        return m_target == other.m_target && *m_methodType == *other.m_methodType && m_method == other.m_method;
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
    using Invoker = void (*)(const Delegate&, Args...);

    template <typename F>
    struct IsStdFunction : std::false_type {};
    template <typename R, typename... FArgs>
    struct IsStdFunction<std::function<R(FArgs...)>> : std::true_type {};

    // Each invoker reads what it needs from the delegate before calling out: the call may move
    // or destroy the delegate (a listener list growing or being destroyed meanwhile).
    template <typename C, typename M>
    static void InvokeMember(const Delegate& self, Args... args) {
        M method;
        std::memcpy(&method, self.m_method.data(), sizeof(M));
        C* object = static_cast<C*>(const_cast<void*>(self.m_target));
        std::invoke(method, object, std::forward<Args>(args)...);
    }

    template <typename F>
    static void InvokeCallable(const Delegate& self, Args... args) {
        const std::shared_ptr<void> keepAlive = self.m_callable;
        (*static_cast<F*>(keepAlive.get()))(std::forward<Args>(args)...);
    }

    static uint64_t NextLambdaId() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    Invoker m_invoke = nullptr;
    std::shared_ptr<void> m_callable;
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
