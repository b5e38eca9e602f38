#pragma once

#include "engine/platform/AdvertisingIdInfo.h"

namespace engine::platform {

// The device's advertising identifier. The identifier is personal data: implementations and
// their callers never log it. Main thread only.
class IAdvertisingIdentifier {
public:
    virtual ~IAdvertisingIdentifier() = default;

    // Answers at once; a platform without an identifier answers a failed read.
    virtual AdvertisingIdInfo Read() = 0;
};

}  // namespace engine::platform
