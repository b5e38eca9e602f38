#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"

namespace engine::assets {
class Resources;
}
namespace engine::platform {
class IAdvertisingIdentifier;
class IAttribution;
class IEventAnalytics;
class IProductAnalytics;
}  // namespace engine::platform
namespace engine::storage {
class ISettingsStore;
}

namespace QModules::Analytics {

template <typename T>
class ATrackerAsset;
class ITimeProvider;

// The keys of the outside services. They are secrets: they come from the environment or an
// untracked file (AnalyticsSecrets), never from the packaged settings, and are never logged or
// stored. An empty key turns its service off.
struct AnalyticsServiceKeys {
    std::string productAnalyticsKey;
    std::string attributionAppToken;
};

// What the running application tells the module about itself and the device.
struct AnalyticsAppInfo {
    std::string productName;
    std::string version;
    // The device's unique identifier: personal data, never logged.
    std::string deviceId;
    float screenWidthPixels = 0.0f;
    float screenHeightPixels = 0.0f;
    float screenDpi = 0.0f;
};

// Everything the analytics module works with, given to AnalyticsModule::Initialize by the
// game's analytics service. Any service left empty is replaced by one that does nothing.
struct AnalyticsModuleServices {
    std::shared_ptr<engine::storage::ISettingsStore> settingsStore;
    // Where "Analytics/Settings" is read from.
    std::shared_ptr<const engine::assets::Resources> resources;
    std::shared_ptr<engine::platform::IProductAnalytics> productAnalytics;
    std::shared_ptr<engine::platform::IEventAnalytics> eventAnalytics;
    std::shared_ptr<engine::platform::IAttribution> attribution;
    // The advertising identifier as the consent module hands it out. When empty, the module
    // reads `advertisingIdentifier` itself; a failed read counts as tracking not allowed and
    // gives an empty identifier.
    std::function<engine::Task<std::string>()> getAdvertisingIdentifier;
    std::shared_ptr<engine::platform::IAdvertisingIdentifier> advertisingIdentifier;
    // UTC "now" of the play sessions; the application's clock when empty.
    std::shared_ptr<const ITimeProvider> timeProvider;
    AnalyticsServiceKeys keys;
    AnalyticsAppInfo appInfo;
    // The trackers the settings may name, by class name (GetTrackerClassName). The module's own
    // tracker is made by the module and need not be listed.
    std::vector<std::shared_ptr<ATrackerAsset<void>>> trackers;
};

}  // namespace QModules::Analytics
