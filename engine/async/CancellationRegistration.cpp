/*
 * Ties a callback's registration to an object's lifetime by holding the shared state and the
 * callback's id, which Dispose uses to unregister it once.
 */
#include "engine/async/CancellationRegistration.h"

#include <utility>

#include "engine/async/CancellationState.h"

namespace engine {

// An id of 0 means the callback already ran, so there is nothing to remove and the state is not
// kept.
CancellationRegistration::CancellationRegistration(std::shared_ptr<detail::CancellationState> state, uint64_t id)
    : m_state(id == 0 ? nullptr : std::move(state)), m_id(id) {}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : m_state(std::move(other.m_state)), m_id(std::exchange(other.m_id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // The callback held so far must be unregistered before its state and id are overwritten,
        // or it could no longer be removed.
        Dispose();
        m_state = std::move(other.m_state);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() {
    Dispose();
}

void CancellationRegistration::Dispose() {
    if (m_state) {
        m_state->Unregister(m_id);
        m_state.reset();
        m_id = 0;
    }
}

}  // namespace engine
