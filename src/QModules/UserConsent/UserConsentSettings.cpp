/*
 * Reads the settings from a packaged text asset, refuses an incomplete one, and makes the shared
 * tracker on demand. Load logs the reason before it returns empty, so the caller need not repeat
 * it.
 */
#include "QModules/UserConsent/UserConsentSettings.h"

#include "QModules/UserConsent/UserConsentTracker.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"

namespace QModules::UserConsent {

std::optional<UserConsentSettings> UserConsentSettings::Load(const engine::assets::Resources& resources) {
    const std::string path = std::string(PATH_IN_RESOURCES) + "/" + std::string(ASSET_NAME);
    const std::optional<std::string> text = resources.LoadText(path);
    if (!text) {
        engine::Log::Error("User Consent: the settings asset \"" + path + "\" is missing");
        return std::nullopt;
    }
    std::string error;
    // The parser fills `error` with the reason, which goes into the log line below.
    std::optional<UserConsentSettings> settings = engine::json::FromText<UserConsentSettings>(*text, &error);
    if (!settings) {
        engine::Log::Error("User Consent: the settings asset \"" + path + "\" does not read: " + error);
        return std::nullopt;
    }
    // A text can parse and still leave a template name empty. The tracking description is not
    // checked, since it has a default.
    if (settings->m_canvas.empty() || settings->m_legalTermsPopup.empty() || settings->m_personalizedAdsPopup.empty()) {
        engine::Log::Error("User Consent: the settings asset \"" + path + "\" lacks the canvas or a popup template");
        return std::nullopt;
    }
    return settings;
}

std::shared_ptr<UserConsentTracker> UserConsentSettings::tracker(
    const std::shared_ptr<engine::storage::ISettingsStore>& settingsStore) {
    // The store matters only to the call that makes the tracker; once one exists, made here or
    // given through SetTracker, the argument is ignored.
    if (!m_tracker) {
        m_tracker = std::make_shared<UserConsentTracker>(settingsStore);
    }
    return m_tracker;
}

}  // namespace QModules::UserConsent
