/*
 * Forwards to a state shared with the tokens, which keeps it alive after the source is gone; the
 * null checks cover a moved-from source.
 */
#include "engine/async/CancellationSource.h"

#include "engine/async/CancellationState.h"

namespace engine {

CancellationSource::CancellationSource() : m_state(std::make_shared<detail::CancellationState>()) {}

CancellationSource::~CancellationSource() = default;

void CancellationSource::Cancel() {
    if (m_state) {
        m_state->Cancel();
    }
}

bool CancellationSource::IsCancellationRequested() const {
    return m_state && m_state->IsCancellationRequested();
}

}  // namespace engine
