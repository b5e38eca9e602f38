/*
 * Reads and registers on the state shared with the source, treating a token without state as one
 * that is never cancelled.
 */
#include "engine/async/CancellationToken.h"

#include "engine/async/CancellationState.h"
#include "engine/async/TaskCanceledError.h"

namespace engine {

bool CancellationToken::IsCancellationRequested() const {
    return m_state && m_state->IsCancellationRequested();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw TaskCanceledError();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!m_state) {
        return {};
    }
    const uint64_t id = m_state->Register(std::move(callback));
    // If the callback already ran, id is 0 and the registration comes out empty.
    return CancellationRegistration(m_state, id);
}

}  // namespace engine
