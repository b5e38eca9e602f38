/*
 * Asks for the ads choice through the base area's popup and reports both the showing and the
 * answer to the tracker.
 */
#include "QModules/UserConsent/PersonalizedAds.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "QModules/UserConsent/UserConsentSettings.h"
#include "QModules/UserConsent/UserConsentTracker.h"
#include "engine/core/EnumNames.h"

namespace QModules::UserConsent {

PersonalizedAds::PersonalizedAds(std::shared_ptr<UserConsentSettings> settings,
                                 std::shared_ptr<engine::storage::ISettingsStore> store,
                                 std::shared_ptr<engine::Application> application)
    : AConsentArea(settings, settings->personalizedAdsPopup(), std::move(store), std::move(application)) {}

engine::Task<> PersonalizedAds::ShowPopupAsync() {
    // Reported before the popup is awaited, so a popup that fails leaves a showing without a
    // button press.
    tracker().OnAdsPersonalizationPopupShown();
    const EConsent answer = co_await ShowPopupWithResult();
    std::string button(engine::EnumToString(answer));
    // The enum's name is lowered for the report, so ACCEPT becomes accept. The unsigned char
    // parameter matters because std::tolower is undefined for negative values.
    std::transform(button.begin(), button.end(), button.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    tracker().OnAdsPersonalizationButtonPressed(button);
}

}  // namespace QModules::UserConsent
