#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "QModules/Analytics/PropertyMap.h"

namespace QModules::Analytics {

class InstallParameters;

// The module's road to the attribution service. Main thread only.
class IAdjustAdapter {
public:
    using DeeplinkCallback = std::function<void(std::string_view)>;

    virtual ~IAdjustAdapter() = default;

    // Starts the service and the wait for attribution, which releases `installParameters`'s
    // signal on an answer or a time-out; the record must outlive the adapter.
    virtual void Initialize(InstallParameters& installParameters) = 0;
    virtual void TrackEvent(std::string_view eventName, const PropertyMap* parameters) = 0;
    virtual void AdRevenueTracked(std::optional<double> revenue, std::string_view adRevenueNetwork,
                                  std::string_view adRevenueUnit, std::string_view adRevenuePlacement) = 0;
    // Called with a deferred deep link the service reports.
    virtual DeeplinkCallback& DeferredDeeplinkReceived() = 0;
};

}  // namespace QModules::Analytics
