/*
 * Records attribution calls and lets a test play the service's answers. The setters store
 * callbacks under the mutex, and the Answer methods copy one out under the same mutex and run it.
 * The recorded calls and the config are not guarded by it.
 */
#include "engine/platform/MemoryAttribution.h"

#include <utility>

namespace engine::platform {

void MemoryAttribution::SetAttributionCallback(AttributionCallback callback) {
    const std::lock_guard lock(m_mutex);
    m_attributionCallback = std::move(callback);
}

void MemoryAttribution::SetDeferredDeeplinkCallback(DeeplinkCallback callback) {
    const std::lock_guard lock(m_mutex);
    m_deeplinkCallback = std::move(callback);
}

void MemoryAttribution::Start(const AttributionConfig& config) {
    ++m_startCount;
    // Only the first config is kept, while each call counts: after two calls StartCount is 2 and
    // Config still holds the first.
    if (!m_config) {
        m_config = config;
    }
}

void MemoryAttribution::TrackEvent(std::string_view eventToken, const CallbackParameters& callbackParameters) {
    m_events.push_back(TrackedEvent{std::string(eventToken), callbackParameters});
}

void MemoryAttribution::TrackAdRevenue(std::string_view source, double amount, std::string_view currency,
                                       std::string_view network, std::string_view unit, std::string_view placement) {
    m_adRevenues.push_back(TrackedAdRevenue{std::string(source), amount, std::string(currency), std::string(network),
                                            std::string(unit), std::string(placement)});
}

bool MemoryAttribution::Answer(const AttributionData& attribution) {
    AttributionCallback callback;
    {
        // The lock ends before the callback runs, so a callback may set a new one without
        // deadlocking on this non-recursive mutex.
        const std::lock_guard lock(m_mutex);
        callback = m_attributionCallback;
    }
    if (!callback) {
        return false;
    }
    callback(attribution);
    return true;
}

bool MemoryAttribution::AnswerDeferredDeeplink(const std::string& link) {
    DeeplinkCallback callback;
    {
        const std::lock_guard lock(m_mutex);
        callback = m_deeplinkCallback;
    }
    // Calling an empty std::function would throw, so an unset callback is reported as false.
    if (!callback) {
        return false;
    }
    callback(link);
    return true;
}

}  // namespace engine::platform
