/*
 * Puts the given variant into the tracker's user data and saves that record at once.
 */
#include "QModules/GameConfiguration/GameConfigurationTracker.h"

#include <utility>

namespace QModules::GameConfiguration {

GameConfigurationTracker::GameConfigurationTracker(std::shared_ptr<engine::storage::ISettingsStore> settingsStore)
    : ATrackerAsset<GameConfigurationUserData>(std::move(settingsStore)) {}

void GameConfigurationTracker::SetCurrentConfig(std::string_view config) {
    GameConfigurationUserData& data = userData();
    data.config = std::string(config);
    // Comes after the assignment so that the new variant is what gets saved.
    data.Save();
}

}  // namespace QModules::GameConfiguration
