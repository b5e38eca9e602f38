#pragma once

#include <string>

#include "QModules/UserConsent/AConsentArea.h"

namespace QModules::UserConsent {

// Whether the player accepted the terms of service and the privacy policy. The popup is shown
// only until it has been accepted once; the key carries the legal text's version, so a new
// text asks again.
class LegalTerms final : public AConsentArea {
public:
    static constexpr const char* LEGAL_TEXT_VERSION = "1";

    LegalTerms(std::shared_ptr<UserConsentSettings> settings, std::shared_ptr<engine::storage::ISettingsStore> store,
               std::shared_ptr<engine::Application> application);

    std::string logName() const override { return "Legal Terms"; }
    std::string storedSettingsKey() const override {
        return std::string("TOS_AND_PP_") + LEGAL_TEXT_VERSION + "_ACCEPTED";
    }
    bool defaultConsent() const override { return false; }
    // Shows the popup while the terms are not accepted; completes at once otherwise.
    engine::Task<> ShowPopupAsync() override;
};

}  // namespace QModules::UserConsent
