#pragma once

#include <string_view>

#include "engine/platform/AnalyticsProperty.h"

namespace engine::platform {

// The second analytics service: named events with properties, no user properties. Main thread
// only.
class IEventAnalytics {
public:
    virtual ~IEventAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void LogEvent(std::string_view eventName, const AnalyticsProperties& eventProperties) = 0;
};

}  // namespace engine::platform
