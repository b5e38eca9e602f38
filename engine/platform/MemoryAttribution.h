#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/IAttribution.h"

namespace engine::platform {

// The attribution service kept in memory for tests: calls are recorded, and a test makes the
// service answer with Answer, from any thread, as the real one would.
class MemoryAttribution final : public IAttribution {
public:
    struct TrackedEvent {
        std::string eventToken;
        CallbackParameters callbackParameters;
    };
    struct TrackedAdRevenue {
        std::string source;
        double amount = 0.0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
    };

    void SetAttributionCallback(AttributionCallback callback) override;
    void SetDeferredDeeplinkCallback(DeeplinkCallback callback) override;
    void Start(const AttributionConfig& config) override;
    void TrackEvent(std::string_view eventToken, const CallbackParameters& callbackParameters) override;
    void TrackAdRevenue(std::string_view source, double amount, std::string_view currency, std::string_view network,
                        std::string_view unit, std::string_view placement) override;

    // Calls the attribution callback on the calling thread; false when none is set.
    bool Answer(const AttributionData& attribution);
    bool AnswerDeferredDeeplink(const std::string& link);

    bool IsStarted() const { return m_config.has_value(); }
    int32_t StartCount() const { return m_startCount; }
    const std::optional<AttributionConfig>& Config() const { return m_config; }
    const std::vector<TrackedEvent>& Events() const { return m_events; }
    const std::vector<TrackedAdRevenue>& AdRevenues() const { return m_adRevenues; }

private:
    // Guards the callbacks, which a test's thread reads.
    std::mutex m_mutex;
    AttributionCallback m_attributionCallback;
    DeeplinkCallback m_deeplinkCallback;
    int32_t m_startCount = 0;
    std::optional<AttributionConfig> m_config;
    std::vector<TrackedEvent> m_events;
    std::vector<TrackedAdRevenue> m_adRevenues;
};

}  // namespace engine::platform
