/*
 * Records how a task ended and passes that on. The final state is set first, then NotifyFinished
 * resumes or cancels the awaiter. Reading the result or the exception marks a fault observed,
 * which keeps it out of the log.
 */
#include "engine/async/TaskCoreBase.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/async/ExceptionText.h"
#include "engine/async/TaskCanceledError.h"
#include "engine/async/TaskPromiseBase.h"
#include "engine/core/Log.h"

namespace engine::detail {

void TaskCoreBase::SetFaulted(std::exception_ptr exception) {
    // Rethrowing is how the type behind an exception_ptr is found; the pointer must not be null.
    try {
        std::rethrow_exception(exception);
    } catch (const TaskCanceledError&) {
        m_status = TaskStatus::Canceled;
        return;
    } catch (...) {
    }
    m_exception = std::move(exception);
    m_status = TaskStatus::Faulted;
}

void TaskCoreBase::NotifyFinished() noexcept {
    // Cleared before the awaiter runs, since resuming it may destroy its frame and leave this
    // pointer dangling.
    TaskPromiseBase* awaiter = std::exchange(m_awaiter, nullptr);
    if (awaiter == nullptr) {
        if (m_handles == 0) {
            LogIfUnobserved();
        }
        return;
    }
    if (m_status == TaskStatus::Canceled || awaiter->IsCancellationRequested()) {
        awaiter->CancelSuspended();
    } else {
        awaiter->Resume();
    }
    // A canceled awaiter never saw the fault; when it held no handle, nobody else will.
    if (m_handles == 0) {
        LogIfUnobserved();
    }
}

void TaskCoreBase::ReleaseHandle() noexcept {
    // Dropping the last handle of a running task logs nothing; NotifyFinished finds the count at 0
    // later and decides then.
    if (--m_handles == 0 && IsDone()) {
        LogIfUnobserved();
    }
}

void TaskCoreBase::ThrowIfNotRanToCompletion() {
    switch (m_status) {
        case TaskStatus::RanToCompletion:
            return;
        case TaskStatus::Faulted:
            m_faultObserved = true;
            std::rethrow_exception(m_exception);
        case TaskStatus::Canceled:
            throw TaskCanceledError();
        case TaskStatus::Running:
            break;
    }
    throw std::logic_error("The result of a task was read before the task finished.");
}

std::exception_ptr TaskCoreBase::Exception() {
    if (m_status == TaskStatus::Faulted) {
        m_faultObserved = true;
    }
    return m_exception;
}

void TaskCoreBase::LogIfUnobserved() noexcept {
    if (m_status != TaskStatus::Faulted || m_faultObserved) {
        return;
    }
    // Set before logging, so a later handle release cannot log the same fault twice.
    m_faultObserved = true;
    Log::Exception("Unobserved task exception: " + ExceptionText(m_exception));
}

}  // namespace engine::detail
