#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"
#include "engine/async/TaskCore.h"

namespace engine {

// A task finished by hand rather than by a coroutine: how a load or a platform callback becomes
// something to await. Finish it on the main thread (a worker posts through the MainThreadQueue);
// its awaiter resumes inside the Try* call. A source destroyed before finishing cancels its
// task, so that nothing waits forever on a producer that is gone.
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : m_core(std::make_shared<detail::TaskCore<T>>()) {}
    TaskCompletionSource(TaskCompletionSource&&) noexcept = default;
    TaskCompletionSource& operator=(TaskCompletionSource&& other) noexcept {
        if (this != &other) {
            CancelIfUnfinished();
            m_core = std::move(other.m_core);
        }
        return *this;
    }
    TaskCompletionSource(const TaskCompletionSource&) = delete;
    TaskCompletionSource& operator=(const TaskCompletionSource&) = delete;
    ~TaskCompletionSource() { CancelIfUnfinished(); }

    // A handle on the task; each call gives another handle on the same task.
    Task<T> GetTask() const { return Task<T>(m_core); }

    // Each returns false, changing nothing, when the task already finished.
    template <typename U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(std::type_identity_t<U> value) {
        return Finish([&](detail::TaskCore<T>& core) { core.SetResult(std::move(value)); });
    }
    template <typename U = T>
    requires std::is_void_v<U>
    bool TrySetResult() {
        return Finish([](detail::TaskCore<T>& core) { core.SetResult(); });
    }
    bool TrySetException(std::exception_ptr exception) {
        return Finish([&](detail::TaskCore<T>& core) { core.SetFaulted(std::move(exception)); });
    }
    bool TrySetCanceled() {
        return Finish([](detail::TaskCore<T>& core) { core.SetCanceled(); });
    }

private:
    template <typename F>
    bool Finish(F&& finish) {
        if (!m_core || m_core->IsDone()) {
            return false;
        }
        const std::shared_ptr<detail::TaskCore<T>> core = m_core;
        finish(*core);
        core->NotifyFinished();
        return true;
    }

    void CancelIfUnfinished() noexcept {
        if (m_core && !m_core->IsDone()) {
            TrySetCanceled();
        }
    }

    std::shared_ptr<detail::TaskCore<T>> m_core;
};

}  // namespace engine
