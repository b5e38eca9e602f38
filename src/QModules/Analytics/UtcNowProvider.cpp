/*
 * Reads the clock anew at each call and keeps no time of its own; the clock must not be null.
 */
#include "QModules/Analytics/UtcNowProvider.h"

#include <utility>

#include "engine/core/Clock.h"

namespace QModules::Analytics {

UtcNowProvider::UtcNowProvider(std::shared_ptr<const engine::Clock> clock) : m_clock(std::move(clock)) {}

engine::DateTime UtcNowProvider::time() const {
    return engine::DateTime::FromUtc(m_clock->UtcNow());
}

}  // namespace QModules::Analytics
