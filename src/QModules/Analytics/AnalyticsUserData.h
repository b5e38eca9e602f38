#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "QModules/Analytics/AUserData.h"
#include "QModules/Analytics/AnalyticsModuleServices.h"
#include "engine/json/Field.h"

namespace QModules::Analytics {

class ITimeProvider;

// The module's own user data: the player's cohort and the play-session counters, stored under
// "AnalyticsModule_User_Data". Date-times are stored packed (AnalyticsCalendar::ToBinary).
class AnalyticsUserData final : public AUserData {
public:
    static constexpr std::string_view ANALYTICS_MODULE_VERSION = "2.7.7";
    // Diagonals above this many inches are tablets.
    static constexpr float TABLET_MIN_DIAGONAL_INCHES = 7.0f;

    // Where a fresh record takes the application's name, version, the device and "now" from;
    // set by the module's tracker before it first reads its user data.
    static void SetNewRecordSource(AnalyticsAppInfo appInfo, std::shared_ptr<const ITimeProvider> now);

    void InitializeUserData() override;
    bool IsValid() const override;
    void Populate(PropertyMap& dictionary) const override;
    std::string ToJson() const override;
    std::string ToString() const override;

    // "tab" for a screen diagonal above 7 inches, else "phone"; sizes in pixels.
    static std::string GetDeviceType(float widthPixels, float heightPixels, float dpi);

    std::string appName;
    // Personal data: never logged.
    std::string deviceId;
    std::string deviceType;
    // Personal data: never logged.
    std::string idfa_gaid;  // NOLINT(readability-identifier-naming)
    int64_t cohortDateTime = 0;
    std::string cohortDay;
    int32_t cohortDayNumber = 0;
    int32_t cohortYearNumber = 0;
    int32_t cohortWeekday = 0;
    int32_t cohortWeekNumber = 0;
    std::string startVersion;
    std::string appVersion;
    int32_t sessionCount = 0;
    int32_t sessionDuringDayCount = 0;
    int32_t daysAfterInstall = 0;
    int32_t activeDaysAfterInstall = 0;
    int32_t timeSpentInGame = 0;
    std::string installParamChanged;
    bool isNewUser = false;
    int64_t lastSessionDateTime = 0;
    int64_t pauseSessionDateTime = 0;
    bool hasOpenSession = false;
    int64_t lastSeen = 0;
    bool hasPausedTime = false;

    static constexpr auto Fields() {
        using engine::json::Field;
        using U = AnalyticsUserData;
        return std::tuple{Field{"storedSettingsKey", &U::storedSettingsKey},
                          Field{"appName", &U::appName},
                          Field{"deviceId", &U::deviceId},
                          Field{"deviceType", &U::deviceType},
                          Field{"idfa_gaid", &U::idfa_gaid},
                          Field{"cohortDateTime", &U::cohortDateTime},
                          Field{"cohortDay", &U::cohortDay},
                          Field{"cohortDayNumber", &U::cohortDayNumber},
                          Field{"cohortYearNumber", &U::cohortYearNumber},
                          Field{"cohortWeekday", &U::cohortWeekday},
                          Field{"cohortWeekNumber", &U::cohortWeekNumber},
                          Field{"startVersion", &U::startVersion},
                          Field{"appVersion", &U::appVersion},
                          Field{"sessionCount", &U::sessionCount},
                          Field{"sessionDuringDayCount", &U::sessionDuringDayCount},
                          Field{"daysAfterInstall", &U::daysAfterInstall},
                          Field{"activeDaysAfterInstall", &U::activeDaysAfterInstall},
                          Field{"timeSpentInGame", &U::timeSpentInGame},
                          Field{"installParamChanged", &U::installParamChanged},
                          Field{"isNewUser", &U::isNewUser},
                          Field{"lastSessionDateTime", &U::lastSessionDateTime},
                          Field{"pauseSessionDateTime", &U::pauseSessionDateTime},
                          Field{"hasOpenSession", &U::hasOpenSession},
                          Field{"lastSeen", &U::lastSeen},
                          Field{"hasPausedTime", &U::hasPausedTime}};
    }
};

}  // namespace QModules::Analytics
