#pragma once

#include <string_view>

#include "QModules/Analytics/PropertyMap.h"

namespace QModules::Analytics {

// The module's road to the second analytics service. Main thread only.
class IFirebaseAdapter {
public:
    virtual ~IFirebaseAdapter() = default;

    virtual void Initialize() = 0;
    virtual void TrackEvent(std::string_view eventName, const PropertyMap* eventData) = 0;
};

}  // namespace QModules::Analytics
