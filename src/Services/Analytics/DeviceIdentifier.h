#pragma once

#include <string>
#include <string_view>

namespace engine::storage {
class ISettingsStore;
}

namespace GRVN::Services::Analytics {

// The install's own device identifier for analytics: a random identifier made on the first
// start and kept in stored settings, so every run of one install reports the same. It is
// personal data: never logged.
class DeviceIdentifier {
public:
    static constexpr std::string_view STORED_SETTINGS_KEY = "ANALYTICS_DEVICE_IDENTIFIER";

    // The stored identifier, or a new one stored (and saved) now.
    static std::string GetOrCreate(engine::storage::ISettingsStore& settingsStore);
};

}  // namespace GRVN::Services::Analytics
