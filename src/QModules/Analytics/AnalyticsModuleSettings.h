#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "QModules/Analytics/EnvironmentType.h"
#include "QModules/Analytics/LogLevel.h"
#include "engine/json/Field.h"

namespace engine::assets {
class Resources;
}

namespace QModules::Analytics {

// Everything the analytics module is configured with, packaged as the resource
// "Analytics/Settings". Only the Android switches and the Android app token are read; the iOS
// fields are carried as they are. The packaged asset holds no key or token: those come from
// AnalyticsServiceKeys when the module starts.
class AnalyticsModuleSettings {
public:
    static constexpr std::string_view SETTINGS_RESOURCE_PATH = "Analytics/Settings";
    static constexpr size_t ERRORS_CAPACITY = 3;

    // The asset, or null when none lies at SETTINGS_RESOURCE_PATH or it does not read (logged).
    static std::shared_ptr<AnalyticsModuleSettings> Load(const engine::assets::Resources& resources);

    bool isAmplitudeEnabled() const { return enableAmplitudeAndroid; }
    bool isFirebaseEnabled() const { return enableFirebaseAndroid; }
    bool isAdjustEnabled() const { return enableAdjustAndroid; }
    const std::string& adjustAppToken() const { return adjustAndroidAppToken; }

    // For tooling: the configuration's problems ("Invalid Amplitude key", "Adjust app token
    // cannot be empty") in `errors`, and whether there are none.
    bool IsValid(std::vector<std::string>& errors);

    // In seconds, the maximum time a game is allowed to be paused before a session is considered
    // complete.
    float maxSessionPauseTime = 300.0f;
    bool enableAmplitudeAndroid = true;
    bool enableAmplitudeIos = true;
    std::string amplitudeApiKey;
    bool enableAmplitudeLogs = false;
    bool trackCarrier = false;
    bool trackAdvertisingId = true;
    bool trackCity = true;
    bool trackIPAddress = true;
    bool trackIDFV = true;
    bool trackIDFA = true;
    bool trackCountry = true;
    bool enableFirebaseAndroid = false;
    bool enableFirebaseIOS = false;
    bool enableAdjustAndroid = true;
    bool enableAdjustIos = true;
    std::string adjustIosAppToken;
    std::string adjustAndroidAppToken;
    EnvironmentType adjustEnvironment = EnvironmentType::Development;
    LogLevel adjustLogLevel = LogLevel::Verbose;
    std::string adjustSigSdkFile;
    // How long attribution is waited for before held events are released, in whole seconds.
    float maxWaitForInstallParameters = 10.0f;
    float simulateDelayForInstallParameters = 0.0f;
    // The class names of every tracker of the game; must include "AnalyticsModuleTracker".
    std::vector<std::string> trackers;

    static constexpr auto Fields() {
        using engine::json::Field;
        using S = AnalyticsModuleSettings;
        return std::tuple{Field{"maxSessionPauseTime", &S::maxSessionPauseTime},
                          Field{"enableAmplitudeAndroid", &S::enableAmplitudeAndroid},
                          Field{"enableAmplitudeIos", &S::enableAmplitudeIos},
                          Field{"amplitudeApiKey", &S::amplitudeApiKey},
                          Field{"enableAmplitudeLogs", &S::enableAmplitudeLogs},
                          Field{"trackCarrier", &S::trackCarrier},
                          Field{"trackAdvertisingId", &S::trackAdvertisingId},
                          Field{"trackCity", &S::trackCity},
                          Field{"trackIPAddress", &S::trackIPAddress},
                          Field{"trackIDFV", &S::trackIDFV},
                          Field{"trackIDFA", &S::trackIDFA},
                          Field{"trackCountry", &S::trackCountry},
                          Field{"enableFirebaseAndroid", &S::enableFirebaseAndroid},
                          Field{"enableFirebaseIOS", &S::enableFirebaseIOS},
                          Field{"enableAdjustAndroid", &S::enableAdjustAndroid},
                          Field{"enableAdjustIos", &S::enableAdjustIos},
                          Field{"adjustIosAppToken", &S::adjustIosAppToken},
                          Field{"adjustAndroidAppToken", &S::adjustAndroidAppToken},
                          Field{"adjustEnvironment", &S::adjustEnvironment},
                          Field{"adjustLogLevel", &S::adjustLogLevel},
                          Field{"adjustSigSdkFile", &S::adjustSigSdkFile},
                          Field{"maxWaitForInstallParameters", &S::maxWaitForInstallParameters},
                          Field{"simulateDelayForInstallParameters", &S::simulateDelayForInstallParameters},
                          Field{"trackers", &S::trackers}};
    }

private:
    std::vector<std::string> m_errors;
};

}  // namespace QModules::Analytics
