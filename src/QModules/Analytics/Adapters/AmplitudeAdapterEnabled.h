/*
 * Declares the adapter that passes analytics calls on to a shared platform service. It shares
 * ownership of the settings and the service, and Initialize belongs before the first event, since
 * it starts the service.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "QModules/Analytics/Adapters/IAmplitudeAdapter.h"

namespace engine::platform {
// A forward declaration is enough, as the header only holds and passes shared pointers to the
// service.
class IProductAnalytics;
}

namespace QModules::Analytics {

class AnalyticsModuleSettings;

// Product analytics on: every event carries the complete current user properties and nothing
// left from an earlier event.
class AmplitudeAdapterEnabled final : public IAmplitudeAdapter {
public:
    AmplitudeAdapterEnabled(std::shared_ptr<const AnalyticsModuleSettings> settings,
                            std::optional<std::string> customUserId,
                            std::shared_ptr<engine::platform::IProductAnalytics> productAnalytics);

    void Initialize() override;
    void TrackEvent(std::string_view eventName, const PropertyMap* eventData, const PropertyMap* userData) override;
    void UploadEvents() override;
    void TrackRevenue(std::string_view itemId, int32_t quantity, float priceInUSD) override;

private:
    std::shared_ptr<const AnalyticsModuleSettings> m_settings;
    // Absent and empty mean the same: no user id is set.
    std::optional<std::string> m_customUserId;
    std::shared_ptr<engine::platform::IProductAnalytics> m_productAnalytics;
};

}  // namespace QModules::Analytics
