#pragma once

#include <string>

#include "QModules/UserConsent/AConsentArea.h"

namespace QModules::UserConsent {

// Whether the player allows personalised ads. The popup is shown on every request and its
// showing and answer are reported to analytics. The game's own flow never asks.
class PersonalizedAds final : public AConsentArea {
public:
    PersonalizedAds(std::shared_ptr<UserConsentSettings> settings,
                    std::shared_ptr<engine::storage::ISettingsStore> store,
                    std::shared_ptr<engine::Application> application);

    std::string logName() const override { return "Personalized Ads"; }
    std::string storedSettingsKey() const override { return "ALLOW_PERSONALIZED_ADS_1"; }
    bool defaultConsent() const override { return true; }
    engine::Task<> ShowPopupAsync() override;
};

}  // namespace QModules::UserConsent
