#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/AnalyticsProperty.h"

namespace engine::platform {

// The product-analytics service: events with their properties, the user's properties that
// travel with every later event, and purchase revenue. Main thread only.
class IProductAnalytics {
public:
    // Option name ("disableCity") to flag, in the order given.
    using TrackingOptions = std::vector<std::pair<std::string, bool>>;

    virtual ~IProductAnalytics() = default;

    // The service's own logging, asked before Initialize.
    virtual void SetLogging(bool enabled) = 0;
    // The key is a secret: implementations never write or log it.
    virtual void Initialize(std::string_view apiKey) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetTrackingOptions(const TrackingOptions& options) = 0;
    virtual void ClearUserProperties() = 0;
    virtual void SetUserProperties(const AnalyticsProperties& properties) = 0;
    virtual void LogEvent(std::string_view eventName, const AnalyticsProperties& eventProperties) = 0;
    // Sends what was logged so far.
    virtual void UploadEvents() = 0;
    virtual void LogRevenue(std::string_view productId, int32_t quantity, double price) = 0;
};

}  // namespace engine::platform
