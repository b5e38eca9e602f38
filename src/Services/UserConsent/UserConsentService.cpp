#include "Services/UserConsent/UserConsentService.h"

#include "Utils/Logger/GRVNLogger.h"

namespace GRVN::Services::UserConsent {

engine::Task<> UserConsentService::Initialize() {
    GRVNLogger::Log("[UserConsentInitialization] Initializing...");
    const bool isTrackingAllowed = false;
    GRVNLogger::Log(isTrackingAllowed ? "UserConsent: isTrackingAllowed: True"
                                      : "UserConsent: isTrackingAllowed: False");
    GRVNLogger::Log("[UserConsentInitialization] Initialization finished.");
    co_return;
}

}  // namespace GRVN::Services::UserConsent
