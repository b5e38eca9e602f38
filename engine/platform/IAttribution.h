#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/AttributionConfig.h"
#include "engine/platform/AttributionData.h"

namespace engine::platform {

// The attribution service: told of events and ad revenue, it answers once or more per install
// with where the install came from. Calls are made on the main thread; the callbacks may come
// on any thread, so a receiver hands them to the main thread itself (MainThreadQueue).
class IAttribution {
public:
    using AttributionCallback = std::function<void(const AttributionData&)>;
    using DeeplinkCallback = std::function<void(const std::string&)>;
    // Key and text, in the order added.
    using CallbackParameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAttribution() = default;

    // Set before Start; either may be empty.
    virtual void SetAttributionCallback(AttributionCallback callback) = 0;
    virtual void SetDeferredDeeplinkCallback(DeeplinkCallback callback) = 0;
    // Once per run; a second call does nothing.
    virtual void Start(const AttributionConfig& config) = 0;
    // `eventToken` names the event.
    virtual void TrackEvent(std::string_view eventToken, const CallbackParameters& callbackParameters) = 0;
    virtual void TrackAdRevenue(std::string_view source, double amount, std::string_view currency,
                                std::string_view network, std::string_view unit, std::string_view placement) = 0;
};

}  // namespace engine::platform
