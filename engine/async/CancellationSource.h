#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"

namespace engine {

namespace detail {
class CancellationState;
}

// Owns a cancellation flag and hands out tokens that watch it. Components cancel theirs when
// destroyed, scenes at unload. Destroying a source does not cancel it; a moved-from source is
// empty and its tokens never cancel. Cancel on the main thread.
class CancellationSource {
public:
    CancellationSource();
    CancellationSource(CancellationSource&&) noexcept = default;
    CancellationSource& operator=(CancellationSource&&) noexcept = default;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;
    ~CancellationSource();

    // Idempotent; runs the tokens' registered callbacks the first time.
    void Cancel();
    bool IsCancellationRequested() const;
    CancellationToken Token() const { return CancellationToken(m_state); }

private:
    std::shared_ptr<detail::CancellationState> m_state;
};

}  // namespace engine
