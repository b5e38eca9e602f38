#pragma once

#include "QModules/Analytics/PropertyMap.h"
#include "engine/platform/AnalyticsProperty.h"

namespace QModules::Analytics {

// Property maps as the platform's analytics services take them.
class PlatformProperties {
public:
    // None gives no properties. A 32-bit float travels as the double of its shortest text, so
    // 4.99f arrives as 4.99.
    static engine::platform::AnalyticsProperties Convert(const PropertyMap* map);
};

}  // namespace QModules::Analytics
