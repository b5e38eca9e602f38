#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/async/CancellationRegistration.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/TaskCoreBase.h"
#include "engine/core/Ref.h"

namespace engine::detail {

class ISuspension;

template <typename A>
concept OffersCancellationToken = requires(const A& object) {
    { object.GetCancellationToken() } -> std::convertible_to<CancellationToken>;
};

template <typename A>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// What every task coroutine's promise shares: its frame, its outcome and the tokens it is tied
// to. The tokens come from the coroutine's arguments: each CancellationToken argument, each
// object argument offering `CancellationToken GetCancellationToken() const` (for a member
// coroutine, the object itself) and each Ref argument to such an object. Any of them cancelled
// cancels the task; a Ref already empty at the call cancels it before it starts.
class TaskPromiseBase {
public:
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    bool IsCancellationRequested() const;
    // A Ref argument was empty at the call: the coroutine must not run at all.
    bool StartsCanceled() const { return m_argumentGone; }

    // Called by an engine awaitable once the task is suspended on it and listed there: from
    // then until the task resumes, a cancelled token ends the task at once, after `suspension`
    // let go of it. With a token already cancelled that happens inside this call, so the
    // awaitable, which lives in the frame, must not touch itself once this returns.
    void WatchCancellation(ISuspension& suspension) noexcept;

    // A resumption point: continues the coroutine, or ends it canceled when one of its tokens
    // is cancelled. The promise may be gone when this returns.
    void ResumeOrCancel() noexcept;
    // Continues the coroutine. The promise may be gone when this returns.
    void Resume() noexcept;
    // Ends the suspended coroutine Canceled without running any more of its code: its locals and
    // arguments are destroyed, then its awaiter is told. The promise is gone when this returns.
    void CancelSuspended() noexcept;
    // Called from the final suspension point: destroys the frame, then tells the awaiter.
    void FinishSuspended() noexcept;

protected:
    TaskPromiseBase() = default;
    ~TaskPromiseBase() = default;

    template <typename... Args>
    void TieToArguments(const Args&... args) {
        (TieToArgument(args), ...);
    }

    std::coroutine_handle<> m_handle;
    std::shared_ptr<TaskCoreBase> m_core;

private:
    template <typename A>
    void TieToArgument(const A& argument) {
        if constexpr (std::is_same_v<A, CancellationToken>) {
            AddToken(argument);
        } else if constexpr (OffersCancellationToken<A>) {
            AddToken(argument.GetCancellationToken());
        } else if constexpr (IsRef<A>::value) {
            if constexpr (OffersCancellationToken<typename IsRef<A>::Target>) {
                if (const auto* target = argument.Get()) {
                    AddToken(target->GetCancellationToken());
                } else {
                    m_argumentGone = true;
                }
            }
        }
    }
    void AddToken(CancellationToken token);
    void StopWatching() noexcept;
    void OnTokenCancelled() noexcept;

    CancellationToken m_token;
    // Rare: a coroutine with more than one token source, such as a member taking a token.
    std::vector<CancellationToken> m_moreTokens;
    bool m_argumentGone = false;
    // Set while suspended on an engine awaitable with a token that can be cancelled.
    ISuspension* m_suspension = nullptr;
    CancellationRegistration m_watch;
    std::vector<CancellationRegistration> m_moreWatches;
};

}  // namespace engine::detail
