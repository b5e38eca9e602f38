#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskCoreBase.h"

namespace engine::detail {

template <typename A>
concept OffersCancellationToken = requires(const A& object) {
    { object.GetCancellationToken() } -> std::convertible_to<CancellationToken>;
};

// What every task coroutine's promise shares: its frame, its outcome and the tokens it is tied
// to. The tokens come from the coroutine's arguments: each CancellationToken argument and each
// object argument offering `CancellationToken GetCancellationToken() const` (for a member
// coroutine, the object itself). Any of them cancelled cancels the task.
class TaskPromiseBase {
public:
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    bool IsCancellationRequested() const;

    // A resumption point: continues the coroutine, or ends it canceled when one of its tokens
    // is cancelled. The promise may be gone when this returns.
    void ResumeOrCancel() noexcept;
    // Continues the coroutine. The promise may be gone when this returns.
    void Resume() noexcept { m_handle.resume(); }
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
        }
    }
    void AddToken(CancellationToken token);

    CancellationToken m_token;
    // Rare: a coroutine with more than one token source, such as a member taking a token.
    std::vector<CancellationToken> m_moreTokens;
};

}  // namespace engine::detail
