/*
 * Runs the consent steps strictly one after the other, logging the start, the tracking answer and
 * the end.
 */
#include "Services/UserConsent/UserConsentService.h"

#include <utility>

#include "QModules/UserConsent/AAdvertisingIdentifier.h"
#include "QModules/UserConsent/LegalTerms.h"
#include "QModules/UserConsent/UserConsentModule.h"
#include "Utils/Logger/GRVNLogger.h"

namespace GRVN::Services::UserConsent {

UserConsentService::UserConsentService(std::shared_ptr<QModules::UserConsent::UserConsentModule> module)
    : m_module(std::move(module)) {}

engine::Task<> UserConsentService::Initialize() {
    GRVNLogger::Log("[UserConsentInitialization] Initializing...");
    m_module->Initialize();
    // Awaited before the tracking request, so the player has dealt with the terms before the
    // permission is asked for.
    co_await m_module->legalTerms().ShowPopupAsync();
    QModules::UserConsent::AAdvertisingIdentifier& identifier = m_module->advertisingIdentifier();
    co_await identifier.RequestTrackingAuthorizationAsync();
    // The answer is only logged here; a refusal does not stop the initialisation from finishing.
    GRVNLogger::Log(identifier.isTrackingAllowed() ? "UserConsent: isTrackingAllowed: True"
                                                   : "UserConsent: isTrackingAllowed: False");
    GRVNLogger::Log("[UserConsentInitialization] Initialization finished.");
}

}  // namespace GRVN::Services::UserConsent
