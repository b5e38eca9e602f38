/*
 * Turns the packaged settings text into a settings object and, as a separate step, checks the keys
 * of the Android services that are switched on. Load does not run that check, so an object it
 * returns may still fail IsValid.
 */
#include "QModules/Analytics/AnalyticsModuleSettings.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "QModules/Analytics/AnalyticsDebug.h"
#include "engine/assets/Resources.h"
#include "engine/json/Record.h"

namespace QModules::Analytics {
namespace {

// Blank text is empty or all whitespace; all_of is true for an empty range. The unsigned char
// parameter matters because isspace is undefined for negative values.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::shared_ptr<AnalyticsModuleSettings> AnalyticsModuleSettings::Load(const engine::assets::Resources& resources) {
    const std::optional<std::string> text = resources.LoadText(SETTINGS_RESOURCE_PATH);
    if (!text) {
        return nullptr;
    }
    std::string error;
    std::optional<AnalyticsModuleSettings> settings = engine::json::FromText<AnalyticsModuleSettings>(*text, &error);
    if (!settings) {
        AnalyticsDebug::LogError("Analytics settings do not read: " + error);
        return nullptr;
    }
    return std::make_shared<AnalyticsModuleSettings>(std::move(*settings));
}

bool AnalyticsModuleSettings::IsValid(std::vector<std::string>& errors) {
    // Cleared first so that a repeated call does not report old problems again; the caller's
    // vector is overwritten, not appended to.
    m_errors.clear();
    m_errors.reserve(ERRORS_CAPACITY);
    if (enableAmplitudeAndroid && IsBlank(amplitudeApiKey)) {
        m_errors.emplace_back("Invalid Amplitude key");
    }
    if (enableAdjustAndroid && IsBlank(adjustAndroidAppToken)) {
        m_errors.emplace_back("Adjust app token cannot be empty");
    }
    errors = m_errors;
    return m_errors.empty();
}

}  // namespace QModules::Analytics
