#pragma once

#include <exception>
#include <memory>

#include "engine/async/TaskStatus.h"

namespace engine::detail {

class TaskPromiseBase;

// The outcome of one task, shared by its coroutine frame (or completion source), its Task
// handles and its awaiter, so that each may go first. Main thread only.
//
// A fault is observed when it is rethrown to an awaiter or by Result(), or read by Exception().
// It is logged once, as soon as nobody can observe it any more: at completion when no Task
// handle is left and nobody awaits, otherwise when the last handle goes while still unobserved.
class TaskCoreBase {
public:
    TaskCoreBase() = default;
    TaskCoreBase(const TaskCoreBase&) = delete;
    TaskCoreBase& operator=(const TaskCoreBase&) = delete;

    TaskStatus Status() const { return m_status; }
    bool IsDone() const { return m_status != TaskStatus::Running; }
    bool HasAwaiter() const { return m_awaiter != nullptr; }

    // Records the final state; a TaskCanceledError counts as cancellation, not a fault.
    void SetFaulted(std::exception_ptr exception);
    void SetCanceled() { m_status = TaskStatus::Canceled; }

    // The one coroutine suspended on this task. It is resumed when the task finishes, or ends
    // canceled instead when this task was canceled or its own token asks so. An awaiter
    // cancelled meanwhile takes itself off with null, and the task runs on unobserved.
    void SetAwaiter(TaskPromiseBase* awaiter) { m_awaiter = awaiter; }

    // Called once after the final state is recorded and the frame is gone. The caller keeps
    // this core alive through the call: the awaiter may drop its last reference.
    void NotifyFinished() noexcept;

    void AddHandle() { ++m_handles; }
    void ReleaseHandle() noexcept;

    // Throws the fault (marking it observed), TaskCanceledError when canceled, or
    // std::logic_error while still running.
    void ThrowIfNotRanToCompletion();
    // The fault, marked observed; null unless Faulted.
    std::exception_ptr Exception();

protected:
    void SetRanToCompletion() { m_status = TaskStatus::RanToCompletion; }

private:
    void LogIfUnobserved() noexcept;

    TaskStatus m_status = TaskStatus::Running;
    std::exception_ptr m_exception;
    TaskPromiseBase* m_awaiter = nullptr;
    int m_handles = 0;
    bool m_faultObserved = false;
};

}  // namespace engine::detail
