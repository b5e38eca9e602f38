#pragma once

#include <cstdint>
#include <string_view>

#include "QModules/Analytics/PropertyMap.h"

namespace QModules::Analytics {

// The module's road to the product-analytics service. Main thread only.
class IAmplitudeAdapter {
public:
    virtual ~IAmplitudeAdapter() = default;

    virtual void Initialize() = 0;
    // The event with its properties, and the complete user properties (either may be null).
    virtual void TrackEvent(std::string_view eventName, const PropertyMap* eventData, const PropertyMap* userData) = 0;
    virtual void UploadEvents() = 0;
    virtual void TrackRevenue(std::string_view itemId, int32_t quantity, float priceInUSD) = 0;
};

}  // namespace QModules::Analytics
