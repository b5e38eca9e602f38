#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/TaskAwaiter.h"
#include "engine/async/TaskCore.h"
#include "engine/async/TaskPromise.h"
#include "engine/async/TaskStatus.h"

namespace engine {

template <typename T>
class TaskCompletionSource;

// A coroutine of the engine (`async` method), or a result completed elsewhere. Starts at once
// and runs until its first suspension; it is resumed only on the main thread, by the Scheduler
// or by the task it awaits. The handle is move-only and may be dropped at any time: the
// coroutine then runs on to its end unobserved (fire-and-forget).
//
// Awaiting (`co_await task`, one awaiter at a time) gives the value or rethrows the fault; a
// canceled task ends its awaiter Canceled too. A fault nobody observes is logged through
// engine::Log::Exception as "Unobserved task exception: <what>", once: when the task finishes
// with no handle left and no awaiter, or else when its last handle is dropped unobserved.
//
// A task is tied to the tokens its arguments carry: each CancellationToken argument, each
// object argument offering `CancellationToken GetCancellationToken() const`, which for a member
// coroutine includes the object itself, and each engine::Ref argument to such an object (a
// component, a game object). Once one is cancelled the task never runs its code again. While it
// is suspended on an engine awaitable (a frame or time wait, another task, a completion source)
// it ends Canceled inside the Cancel call, its locals destroyed there, before the object is
// freed; the task it awaited runs on unobserved. Cancelled while running, it ends at its next
// suspension. The synchronous start is a call, not a resumption: it runs even with a cancelled
// token. A Ref argument already empty at the call is different, since the object the task works
// on is gone: the task ends Canceled before any of its code runs. Cancellation is quiet: nothing
// is logged.
template <typename T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    // An empty handle: no task. Queries answer false; Result() and co_await throw.
    Task() = default;
    Task(Task&& other) noexcept : m_core(std::move(other.m_core)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            m_core = std::move(other.m_core);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    template <typename U = T>
    requires(!std::is_void_v<U>) static Task FromResult(std::type_identity_t<U> value) {
        auto core = std::make_shared<detail::TaskCore<T>>();
        core->SetResult(std::move(value));
        return Task(std::move(core));
    }

    template <typename U = T>
    requires std::is_void_v<U>
    static Task CompletedTask() {
        auto core = std::make_shared<detail::TaskCore<T>>();
        core->SetResult();
        return Task(std::move(core));
    }

    bool IsValid() const { return m_core != nullptr; }
    // Running for an empty handle.
    TaskStatus Status() const { return m_core ? m_core->Status() : TaskStatus::Running; }
    // Finished in any way: ran to completion, faulted or canceled.
    bool IsCompleted() const { return m_core && m_core->IsDone(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The value (nothing for Task<>). Rethrows the fault, throws TaskCanceledError when canceled
    // and std::logic_error while running or for an empty handle.
    std::add_lvalue_reference_t<T> Result() { return RequireCore().Value(); }
    // The fault, marked observed; null unless faulted.
    std::exception_ptr Exception() const { return m_core ? m_core->Exception() : nullptr; }

    detail::TaskAwaiter<T, false> operator co_await() & noexcept { return detail::TaskAwaiter<T, false>(m_core); }
    detail::TaskAwaiter<T, true> operator co_await() && noexcept { return detail::TaskAwaiter<T, true>(m_core); }

private:
    friend class detail::TaskPromiseCommon<T>;
    friend class TaskCompletionSource<T>;

    explicit Task(std::shared_ptr<detail::TaskCore<T>> core) : m_core(std::move(core)) { m_core->AddHandle(); }

    detail::TaskCore<T>& RequireCore() {
        if (!m_core) {
            throw std::logic_error("The result of an empty Task was read.");
        }
        return *m_core;
    }

    void Release() noexcept {
        if (m_core) {
            std::shared_ptr<detail::TaskCore<T>> core = std::move(m_core);
            core->ReleaseHandle();
        }
    }

    std::shared_ptr<detail::TaskCore<T>> m_core;
};

}  // namespace engine
