#pragma once

#include <string>

namespace QModules::UserConsent {

// What the platform reports of its advertising identifier.
struct AdvertisingInfo {
    std::string id;
    bool isLimitAdTrackingEnabled = false;
};

}  // namespace QModules::UserConsent
