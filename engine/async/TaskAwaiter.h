#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/ISuspension.h"
#include "engine/async/TaskCore.h"
#include "engine/async/TaskPromiseBase.h"

namespace engine::detail {

// `co_await task` inside a task. A finished task does not suspend; a task that faulted
// rethrows its fault here. Awaiting a canceled task ends the awaiting task Canceled as well,
// without running any more of its code. MOVE_RESULT hands out the value by move (awaiting a
// temporary Task); otherwise a reference into the awaited Task's value. While the awaiting task
// waits, a cancellation of its own ends it at once; the awaited task runs on unobserved.
template <typename T, bool MOVE_RESULT>
class TaskAwaiter final : public ISuspension {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskCore<T>> core) : m_core(std::move(core)) {}

    bool await_ready() const {
        if (!m_core) {
            throw std::logic_error("An empty Task was awaited.");
        }
        if (m_core->HasAwaiter()) {
            throw std::logic_error("A Task was awaited by a second task while the first still waits on it.");
        }
        return m_core->IsDone() && m_core->Status() != TaskStatus::Canceled;
    }

    template <typename Promise>
    requires std::derived_from<Promise, TaskPromiseBase>
    bool await_suspend(std::coroutine_handle<Promise> awaiting) noexcept {
        TaskPromiseBase& promise = awaiting.promise();
        if (m_core->IsDone()) {
            // Canceled: this frame is destroyed in the call below, so nothing of it is touched after.
            promise.CancelSuspended();
            return true;
        }
        m_core->SetAwaiter(&promise);
        promise.WatchCancellation(*this);
        return true;
    }

    void Release(TaskPromiseBase& /*task*/) noexcept override { m_core->SetAwaiter(nullptr); }

    decltype(auto) await_resume() {
        if constexpr (std::is_void_v<T>) {
            m_core->Value();
        } else if constexpr (MOVE_RESULT) {
            return T(std::move(m_core->Value()));
        } else {
            return static_cast<T&>(m_core->Value());
        }
    }

private:
    std::shared_ptr<TaskCore<T>> m_core;
};

}  // namespace engine::detail
