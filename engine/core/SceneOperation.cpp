#include "engine/core/SceneOperation.h"

#include <utility>

namespace engine {

void SceneOperation::OnCompleted(std::function<void()> callback) {
    if (m_done) {
        callback();
        return;
    }
    m_callbacks.push_back(std::move(callback));
}

Task<> SceneOperation::Completion(CancellationToken token) {
    if (m_done) {
        return Task<>::CompletedTask();
    }
    Waiter& waiter = *m_waiters.emplace_back(std::make_unique<Waiter>());
    Task<> task = waiter.source.GetTask();
    // Canceling may end the awaiter and with it the last owner of this operation, so the
    // callback touches nothing after the source.
    waiter.cancellation = token.Register([source = &waiter.source] { source->TrySetCanceled(); });
    return task;
}

void SceneOperation::Complete() {
    m_progress = 1.0f;
    m_done = true;
    // Moved out first: a callback or a resumed coroutine may ask for completion again, which
    // is then answered at once.
    auto callbacks = std::move(m_callbacks);
    auto waiters = std::move(m_waiters);
    for (auto& callback : callbacks) {
        callback();
    }
    for (auto& waiter : waiters) {
        waiter->source.TrySetResult();
    }
}

}  // namespace engine
