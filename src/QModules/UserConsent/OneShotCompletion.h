#pragma once

#include <exception>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace QModules::UserConsent {

// A completion that finishes once, over a boolean task. The Set operations throw
// std::logic_error when it already finished; the TrySet ones answer whether they finished it.
// Main thread only: a reply from elsewhere is posted to the main thread first.
class OneShotCompletion {
public:
    engine::Task<bool> task() const { return m_source.GetTask(); }
    engine::Task<bool> Task() const { return task(); }

    void SetCompleted();
    bool TrySetCompleted() { return m_source.TrySetResult(true); }
    void SetException(std::exception_ptr exception);
    // The first of `exceptions` faults the task; an empty list faults it with a logic error.
    void SetException(const std::vector<std::exception_ptr>& exceptions);
    bool TrySetException(std::exception_ptr exception) { return m_source.TrySetException(std::move(exception)); }
    bool TrySetException(const std::vector<std::exception_ptr>& exceptions);
    void SetCanceled();
    bool TrySetCanceled() { return m_source.TrySetCanceled(); }
    // Cancels only when `token` is cancelled; otherwise answers false and changes nothing.
    bool TrySetCanceled(const engine::CancellationToken& token);

private:
    static void Require(bool finished);

    engine::TaskCompletionSource<bool> m_source;
};

}  // namespace QModules::UserConsent
