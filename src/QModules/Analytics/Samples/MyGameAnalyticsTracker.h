#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "QModules/Analytics/ATrackerAsset.h"
#include "QModules/Analytics/Samples/MyGameUserData.h"
#include "engine/core/Random.h"

// The sample tracker: how a game reports its own events, adds properties to the module's
// session events, hears pauses, switches the endpoint and holds session handling off while it
// causes a pause of its own.
class MyGameAnalyticsTracker final : public QModules::Analytics::ATrackerAsset<MyGameUserData> {
public:
    static constexpr std::string_view STORED_SETTINGS_KEY = "MyGame_User_Data";

    MyGameAnalyticsTracker(std::shared_ptr<engine::storage::ISettingsStore> settingsStore, uint32_t randomSeed);

    std::string storedSettingsKey() const override { return std::string(STORED_SETTINGS_KEY); }
    void Initialize() override;
    void OnPauseChanged(bool paused) override;
    void PopulateExtraEventData(std::string_view eventName, QModules::Analytics::PropertyMap& eventData) override;

    // Counts a game and reports "game_level_started" for a random level from 1 to 9.
    void TrackLevelStart();
    // Reports "game_level_completed" with a random result, a float and a property without value.
    void TrackLevelEnd();
    // Between the two analytics services (the attribution endpoint stays); the new one's name.
    std::string SwitchEndPoint();
    // Flips the interruption token.
    void SwitchBlockEvents();

    QModules::Analytics::ETrackingEndpoint endPoint() const { return m_endPoint; }
    int32_t currentLevel = 0;

private:
    QModules::Analytics::ETrackingEndpoint m_endPoint = QModules::Analytics::ETrackingEndpoint::AMPLITUDE;
    engine::Random m_random;
};
