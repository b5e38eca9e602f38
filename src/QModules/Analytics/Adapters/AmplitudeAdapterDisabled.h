#pragma once

#include "QModules/Analytics/Adapters/IAmplitudeAdapter.h"

namespace QModules::Analytics {

// Product analytics switched off: only the start is logged.
class AmplitudeAdapterDisabled final : public IAmplitudeAdapter {
public:
    void Initialize() override;
    void TrackEvent(std::string_view /*eventName*/, const PropertyMap* /*eventData*/,
                    const PropertyMap* /*userData*/) override {}
    void UploadEvents() override {}
    void TrackRevenue(std::string_view /*itemId*/, int32_t /*quantity*/, float /*priceInUSD*/) override {}
};

}  // namespace QModules::Analytics
