#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "QModules/Analytics/ATrackerAsset.h"
#include "QModules/UserConsent/UserConsentUserData.h"

namespace QModules::UserConsent {

// The consent module's analytics tracker: reports the personalised-ads popup to the
// product-analytics endpoint; its user data adds the two consent flags to every event while
// the tracker is among the analytics module's trackers.
class UserConsentTracker : public Analytics::ATrackerAsset<UserConsentUserData> {
public:
    static constexpr std::string_view STORED_SETTINGS_KEY = "UserConsent_Analytics_UserData";
    static constexpr std::string_view POPUP_NAME = "personalized_ads";

    explicit UserConsentTracker(std::shared_ptr<engine::storage::ISettingsStore> settingsStore);

    std::string storedSettingsKey() const override { return std::string(STORED_SETTINGS_KEY); }
    void Initialize() override {}

    // "POPUP_SCREEN_SHOWN" with `name` and `screen_stage` 0.
    void OnAdsPersonalizationPopupShown();
    // "POPUP_SCREEN_CLICKED" with `name`, `screen_stage` 0 and `button` ("deny", "accept" or
    // "cancel").
    void OnAdsPersonalizationButtonPressed(std::string_view button);
};

}  // namespace QModules::UserConsent
