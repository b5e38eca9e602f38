#include "QModules/UserConsent/UserConsentUserData.h"

#include <exception>

#include "QModules/UserConsent/AAdvertisingIdentifier.h"
#include "QModules/UserConsent/PersonalizedAds.h"
#include "QModules/UserConsent/UserConsentModule.h"

namespace QModules::UserConsent {

void UserConsentUserData::Populate(Analytics::PropertyMap& dictionary) const {
    const std::shared_ptr<UserConsentModule> module = m_module.lock();
    if (!module) {
        return;
    }
    try {
        PersonalizedAds& personalizedAds = module->personalizedAds();
        dictionary.Add("ads_personalized", personalizedAds.IsAnswered() && personalizedAds.consent());
        dictionary.Add("isLAT", module->advertisingIdentifier().isTrackingAllowed());
    } catch (const std::exception&) {
        // A module without its settings has no consent to report; its set-up logged why.
    }
}

}  // namespace QModules::UserConsent
