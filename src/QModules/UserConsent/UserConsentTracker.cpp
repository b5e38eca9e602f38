/*
 * Builds both popup events in the inherited eventData map and sends each at once through
 * TrackEvent to the AMPLITUDE endpoint, with the same name and screen stage in both.
 */
#include "QModules/UserConsent/UserConsentTracker.h"

#include <cstdint>
#include <utility>

#include "QModules/UserConsent/AnalyticsEvents_UserConsent.h"

namespace QModules::UserConsent {

UserConsentTracker::UserConsentTracker(std::shared_ptr<engine::storage::ISettingsStore> settingsStore)
    : ATrackerAsset<UserConsentUserData>(std::move(settingsStore)) {}

void UserConsentTracker::OnAdsPersonalizationPopupShown() {
    // The map outlives the call, so clearing it first keeps the "button" of an earlier press out
    // of this event.
    eventData.Clear();
    eventData.Add("name", std::string(POPUP_NAME));
    eventData.Add("screen_stage", int32_t{0});
    TrackEvent(AnalyticsEvents_UserConsent::POPUP_SCREEN_SHOWN, &eventData, Analytics::ETrackingEndpoint::AMPLITUDE);
}

void UserConsentTracker::OnAdsPersonalizationButtonPressed(std::string_view button) {
    eventData.Clear();
    eventData.Add("name", std::string(POPUP_NAME));
    eventData.Add("screen_stage", int32_t{0});
    eventData.Add("button", std::string(button));
    TrackEvent(AnalyticsEvents_UserConsent::POPUP_SCREEN_CLICKED, &eventData, Analytics::ETrackingEndpoint::AMPLITUDE);
}

}  // namespace QModules::UserConsent
