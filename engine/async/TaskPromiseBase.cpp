#include "engine/async/TaskPromiseBase.h"

#include <algorithm>
#include <utility>

#include "engine/async/ISuspension.h"

namespace engine::detail {

bool TaskPromiseBase::IsCancellationRequested() const {
    return m_argumentGone || m_token.IsCancellationRequested() ||
           std::any_of(m_moreTokens.begin(), m_moreTokens.end(),
                       [](const CancellationToken& token) { return token.IsCancellationRequested(); });
}

void TaskPromiseBase::WatchCancellation(ISuspension& suspension) noexcept {
    if (!m_token.CanBeCanceled()) {
        return;  // the first token is filled first: no token at all
    }
    if (IsCancellationRequested()) {
        suspension.Release(*this);
        CancelSuspended();
        return;
    }
    // Nothing is cancelled yet, so none of these callbacks runs during its registration.
    m_suspension = &suspension;
    m_watch = m_token.Register([this] { OnTokenCancelled(); });
    for (const CancellationToken& token : m_moreTokens) {
        m_moreWatches.push_back(token.Register([this] { OnTokenCancelled(); }));
    }
}

void TaskPromiseBase::StopWatching() noexcept {
    m_suspension = nullptr;
    m_watch.Dispose();
    // clear() keeps the capacity: a task with several tokens allocates here only once.
    for (CancellationRegistration& watch : m_moreWatches) {
        watch.Dispose();
    }
    m_moreWatches.clear();
}

void TaskPromiseBase::OnTokenCancelled() noexcept {
    ISuspension* suspension = m_suspension;
    StopWatching();
    if (suspension != nullptr) {
        suspension->Release(*this);
    }
    CancelSuspended();
}

void TaskPromiseBase::ResumeOrCancel() noexcept {
    if (IsCancellationRequested()) {
        CancelSuspended();
    } else {
        Resume();
    }
}

void TaskPromiseBase::Resume() noexcept {
    StopWatching();
    m_handle.resume();
}

void TaskPromiseBase::CancelSuspended() noexcept {
    // Before the frame goes: a local's destructor cancelling another of our tokens must not
    // reach this task again.
    StopWatching();
    std::shared_ptr<TaskCoreBase> core = m_core;
    const std::coroutine_handle<> handle = m_handle;
    core->SetCanceled();
    handle.destroy();
    core->NotifyFinished();
}

void TaskPromiseBase::FinishSuspended() noexcept {
    std::shared_ptr<TaskCoreBase> core = m_core;
    const std::coroutine_handle<> handle = m_handle;
    handle.destroy();
    core->NotifyFinished();
}

void TaskPromiseBase::AddToken(CancellationToken token) {
    if (!token.CanBeCanceled()) {
        return;
    }
    if (!m_token.CanBeCanceled()) {
        m_token = std::move(token);
    } else {
        m_moreTokens.push_back(std::move(token));
    }
}

}  // namespace engine::detail
