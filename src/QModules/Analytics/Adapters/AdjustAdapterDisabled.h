#pragma once

#include "QModules/Analytics/Adapters/IAdjustAdapter.h"

namespace QModules::Analytics {

// Attribution switched off: the start releases the held events at once.
class AdjustAdapterDisabled final : public IAdjustAdapter {
public:
    void Initialize(InstallParameters& installParameters) override;
    void TrackEvent(std::string_view /*eventName*/, const PropertyMap* /*parameters*/) override {}
    void AdRevenueTracked(std::optional<double> revenue, std::string_view adRevenueNetwork,
                          std::string_view adRevenueUnit, std::string_view adRevenuePlacement) override;
    DeeplinkCallback& DeferredDeeplinkReceived() override { return OnDeferredDeeplinkReceived; }

private:
    DeeplinkCallback OnDeferredDeeplinkReceived;  // NOLINT(readability-identifier-naming)
};

}  // namespace QModules::Analytics
