#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/async/CancellationRegistration.h"

namespace engine {

namespace detail {
class CancellationState;
}

// A view of a CancellationSource's flag. Copyable; a default token is never cancelled.
// IsCancellationRequested may be read from any thread.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    // False for a default token: nothing can ever cancel it.
    bool CanBeCanceled() const { return m_state != nullptr; }
    // Throws TaskCanceledError when cancelled; inside a task this ends the task Canceled.
    void ThrowIfCancellationRequested() const;

    // Runs the callback when the token is cancelled, on the cancelling thread; at once when it
    // already is. Nothing runs for a token that cannot be cancelled.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : m_state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> m_state;
};

}  // namespace engine
