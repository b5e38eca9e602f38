#pragma once

#include <string>

namespace engine::platform {

// One read of the device's advertising identifier.
struct AdvertisingIdInfo {
    // False when the platform could not be asked or gave no answer.
    bool succeeded = false;
    std::string id;
    bool limitAdTracking = true;

    // A failed read counts as tracking not allowed.
    bool IsTrackingAllowed() const { return succeeded && !limitAdTracking; }
};

}  // namespace engine::platform
