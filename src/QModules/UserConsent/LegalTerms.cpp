/*
 * Passes the legal-terms popup's template name to the shared consent area and skips that popup
 * once consent is stored as given.
 */
#include "QModules/UserConsent/LegalTerms.h"

#include <utility>

#include "QModules/UserConsent/UserConsentSettings.h"

namespace QModules::UserConsent {

// `settings` is passed without a move because the same argument list also dereferences it, and the
// order of arguments is unspecified.
LegalTerms::LegalTerms(std::shared_ptr<UserConsentSettings> settings,
                       std::shared_ptr<engine::storage::ISettingsStore> store,
                       std::shared_ptr<engine::Application> application)
    : AConsentArea(settings, settings->legalTermsPopup(), std::move(store), std::move(application)) {}

engine::Task<> LegalTerms::ShowPopupAsync() {
    if (!consent()) {
        co_await ShowPopupWithResult();
    }
}

}  // namespace QModules::UserConsent
