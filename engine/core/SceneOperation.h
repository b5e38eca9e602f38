#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/CancellationRegistration.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace engine {

// Progress of a requested scene load or unload, completed by the scene manager. Completion is
// told to callbacks (OnCompleted), for callers that have no object of their own, and to
// awaiting coroutines (`co_await *operation`, `co_await operation->Completion(token)`).
// A callback runs even when the load has unloaded whoever asked for it; an awaiting member
// coroutine of a component destroyed meanwhile never resumes: with `co_await *operation` it
// ends canceled when the operation completes, with Completion(GetCancellationToken()) as soon
// as the component goes. Main thread only.
class SceneOperation {
public:
    SceneOperation() = default;
    SceneOperation(const SceneOperation&) = delete;
    SceneOperation& operator=(const SceneOperation&) = delete;

    float Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    // Called once when the operation completes (at once if added after completion).
    void OnCompleted(std::function<void()> callback);
    // A task that finishes when the operation completes (at once if it already has), or ends
    // canceled when `token` is cancelled first, or when the operation is dropped unfinished
    // (as is one that never completes, a load of an unknown scene). Each call gives its own
    // task, so several coroutines may wait on one operation.
    Task<> Completion(CancellationToken token = {});
    detail::TaskAwaiter<void, true> operator co_await() { return Completion().operator co_await(); }

private:
    friend class SceneManager;

    struct Waiter {
        TaskCompletionSource<> source;
        // Declared after the source, so it is unregistered before the source goes.
        CancellationRegistration cancellation;
    };

    // Callbacks first, then awaiters, each in the order they were added.
    void Complete();
    void SetProgress(float progress) { m_progress = progress; }

    float m_progress = 0.0f;
    bool m_done = false;
    std::vector<std::function<void()>> m_callbacks;
    // Held by pointer: a waiter's cancellation callback finds it by address.
    std::vector<std::unique_ptr<Waiter>> m_waiters;
};

}  // namespace engine
