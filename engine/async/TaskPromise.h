#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/async/TaskCore.h"
#include "engine/async/TaskPromiseBase.h"

namespace engine {

template <typename T>
class Task;

namespace detail {

template <typename T>
class TaskPromise;

// The promise of an engine::Task coroutine. The coroutine starts at once and runs until its
// first suspension. Nothing owns a suspended frame but whatever will resume it (the scheduler,
// an awaited task); a finished frame destroys itself, so dropping the Task handle is safe.
template <typename T>
class TaskPromiseCommon : public TaskPromiseBase {
public:
    template <typename... Args>
    explicit TaskPromiseCommon(const Args&... args) {
        m_core = std::make_shared<TaskCore<T>>();
        TieToArguments(args...);
    }

    Task<T> get_return_object() {
        m_handle = std::coroutine_handle<TaskPromise<T>>::from_promise(static_cast<TaskPromise<T>&>(*this));
        return Task<T>(std::static_pointer_cast<TaskCore<T>>(m_core));
    }

    // Runs the body at once, unless a Ref argument was already empty: then the task ends
    // Canceled here, before any of its code runs.
    struct InitialAwaiter {
        bool run;
        bool await_ready() const noexcept { return run; }
        void await_suspend(std::coroutine_handle<TaskPromise<T>> handle) noexcept {
            handle.promise().CancelSuspended();
        }
        void await_resume() const noexcept {}
    };
    InitialAwaiter initial_suspend() const noexcept { return InitialAwaiter{!this->StartsCanceled()}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<TaskPromise<T>> handle) noexcept {
            handle.promise().FinishSuspended();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { m_core->SetFaulted(std::current_exception()); }

protected:
    TaskCore<T>& Core() { return static_cast<TaskCore<T>&>(*m_core); }
};

template <typename T>
class TaskPromise final : public TaskPromiseCommon<T> {
public:
    using TaskPromiseCommon<T>::TaskPromiseCommon;

    template <typename U = T>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { this->Core().SetResult(std::forward<U>(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseCommon<void> {
public:
    using TaskPromiseCommon<void>::TaskPromiseCommon;

    void return_void() { Core().SetResult(); }
};

}  // namespace detail
}  // namespace engine
