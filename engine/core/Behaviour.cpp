/*
 * Runs the enable hooks only when the flag really changes.
 */
#include "engine/core/Behaviour.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    RefreshEnabledState();
}

}  // namespace engine
