#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "QModules/Analytics/ATrackerAsset.h"
#include "QModules/GameConfiguration/GameConfigurationUserData.h"

namespace QModules::GameConfiguration {

// The configuration module's tracker: remembers the variant last loaded in its user data,
// which the analytics module merges into every product-analytics event as "config".
class GameConfigurationTracker : public Analytics::ATrackerAsset<GameConfigurationUserData> {
public:
    static constexpr std::string_view STORED_SETTINGS_KEY = "GameConfigurationModule_Analytics_UserData";

    explicit GameConfigurationTracker(std::shared_ptr<engine::storage::ISettingsStore> settingsStore);

    std::string storedSettingsKey() const override { return std::string(STORED_SETTINGS_KEY); }
    // The tracker reports no events of its own.
    void Initialize() override {}

    // Sets the user data's `config` and writes the record; the store is not asked to save.
    void SetCurrentConfig(std::string_view config);
};

}  // namespace QModules::GameConfiguration
