#include "engine/async/TaskPromiseBase.h"

#include <algorithm>
#include <utility>

namespace engine::detail {

bool TaskPromiseBase::IsCancellationRequested() const {
    return m_token.IsCancellationRequested() ||
           std::any_of(m_moreTokens.begin(), m_moreTokens.end(),
                       [](const CancellationToken& token) { return token.IsCancellationRequested(); });
}

void TaskPromiseBase::ResumeOrCancel() noexcept {
    if (IsCancellationRequested()) {
        CancelSuspended();
    } else {
        m_handle.resume();
    }
}

void TaskPromiseBase::CancelSuspended() noexcept {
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
