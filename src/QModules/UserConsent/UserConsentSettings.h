#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/json/Field.h"

namespace engine::assets {
class Resources;
}
namespace engine::storage {
class ISettingsStore;
}

namespace QModules::UserConsent {

class UserConsentTracker;

// The consent module's settings asset, the packaged resource "User Consent/Settings": the
// templates its popups are shown with, by template name, and the module's tracker.
class UserConsentSettings {
public:
    static constexpr std::string_view MODULE_NAME = "User Consent";
    static constexpr std::string_view PATH_IN_RESOURCES = "User Consent";
    static constexpr std::string_view ASSET_NAME = "Settings";
    static constexpr std::string_view DEFAULT_NS_USER_TRACKING_USAGE_DESCRIPTION =
        "This allows the developer and its partners to provide you with a more personalized ad and user experience";

    // The asset read from `resources`; empty when it is missing, does not read, or names no
    // canvas or popup template (each case logged as an error).
    static std::optional<UserConsentSettings> Load(const engine::assets::Resources& resources);

    const std::string& canvas() const { return m_canvas; }
    const std::string& legalTermsPopup() const { return m_legalTermsPopup; }
    const std::string& personalizedAdsPopup() const { return m_personalizedAdsPopup; }
    // No run-time code reads it; it describes the tracking request on the phone that asks.
    const std::string& nsUserTrackingUsageDescription() const { return m_nsUserTrackingUsageDescription; }

    // The module's tracker; when the asset names none, one is made now over `settingsStore` and
    // kept, so that every later call shares it.
    std::shared_ptr<UserConsentTracker> tracker(const std::shared_ptr<engine::storage::ISettingsStore>& settingsStore);
    void SetTracker(std::shared_ptr<UserConsentTracker> tracker) { m_tracker = std::move(tracker); }

    void SetCanvas(std::string canvas) { m_canvas = std::move(canvas); }
    void SetLegalTermsPopup(std::string popup) { m_legalTermsPopup = std::move(popup); }
    void SetPersonalizedAdsPopup(std::string popup) { m_personalizedAdsPopup = std::move(popup); }

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{
            Field{"m_canvas", &UserConsentSettings::m_canvas},
            Field{"m_legalTermsPopup", &UserConsentSettings::m_legalTermsPopup},
            Field{"m_personalizedAdsPopup", &UserConsentSettings::m_personalizedAdsPopup},
            Field{"m_nsUserTrackingUsageDescription", &UserConsentSettings::m_nsUserTrackingUsageDescription}};
    }

private:
    std::string m_canvas;
    std::string m_legalTermsPopup;
    std::string m_personalizedAdsPopup;
    std::string m_nsUserTrackingUsageDescription = std::string(DEFAULT_NS_USER_TRACKING_USAGE_DESCRIPTION);
    // Given in code, not read from the asset's text.
    std::shared_ptr<UserConsentTracker> m_tracker;
};

}  // namespace QModules::UserConsent
