#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "QModules/Analytics/ATrackerAsset.h"
#include "QModules/Analytics/AnalyticsModuleTrackerLogic.h"
#include "QModules/Analytics/AnalyticsUserData.h"

namespace QModules::Analytics {

class ITimeProvider;

// The module's own tracker: measures play sessions and keeps the player's cohort record, whose
// 17 user properties lead every product-analytics event. Sends "LAUNCH_FIRST_TIME",
// "LAUNCH_SESSION_STARTED", "LAUNCH_SESSION_COMPLETED" and "INSTALL_PARAMETERS_RECEIVED" to the
// product-analytics service (the last also to the attribution service). Driven by the module;
// main thread only.
class AnalyticsModuleTracker final : public ATrackerAsset<AnalyticsUserData> {
public:
    static constexpr std::string_view STORED_SETTINGS_KEY = "AnalyticsModule_User_Data";
    static constexpr std::string_view CLASS_NAME = "AnalyticsModuleTracker";

    // `now` is the UTC time of sessions; `maxSessionPauseTime` the longest pause, in seconds,
    // that continues a session.
    AnalyticsModuleTracker(std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                           std::shared_ptr<const ITimeProvider> now, AnalyticsAppInfo appInfo,
                           float maxSessionPauseTime);

    std::string storedSettingsKey() const override { return std::string(STORED_SETTINGS_KEY); }
    int32_t executionOrder() const override { return std::numeric_limits<int32_t>::min(); }
    void Initialize() override {}
    // Stamps the last-seen moment; an event with no open session is logged as an error.
    void OnBeforeTrackEvent(std::string_view eventName) override;

    // Personal data: saved with the next save, never logged.
    void SetIDFA_GAID(std::string_view id);  // NOLINT(readability-identifier-naming)
    // Closes a session an earlier run left open (at the moment the player was last seen), then
    // opens one.
    void StartSession();
    // After a pause longer than the threshold: closes the session at the pause and opens one.
    void ResumeSession();
    void PauseSession();
    // Ends an open session now; with none open, does nothing.
    void OnQuit();
    void UpdateTimeSpentInGame(float deltaTime);
    void OnInstallParametersReceived();

    // Ends the open session at the moment the player was last seen when that is longer ago than
    // the threshold, or whatever its length when `bypassPauseThreshold`.
    void EndPreviousSessionIfAppropriate(bool bypassPauseThreshold);
    void EndSession(const ITimeProvider& timeProvider);

    bool hasOpenSession() { return userData().hasOpenSession; }
    int32_t daysAfterInstall() { return userData().daysAfterInstall; }

private:
    std::shared_ptr<const ITimeProvider> m_now;
    AnalyticsAppInfo m_appInfo;
    float m_maxSessionPauseTime;
    std::optional<AnalyticsModuleTrackerLogic> m_logic;
};

}  // namespace QModules::Analytics
