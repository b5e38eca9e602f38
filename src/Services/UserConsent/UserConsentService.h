#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Dependencies.h"

namespace QModules::UserConsent {
class UserConsentModule;
}

namespace GRVN::Services::UserConsent {

// The consent step of start-up: sets up the consent module, shows the legal-terms popup while
// the terms are not accepted and waits for the answer, then waits for the advertising
// identifier's tracking-permission request. A failure of the module (a missing settings asset)
// faults the returned task.
class UserConsentService {
public:
    using Inject = engine::di::Dependencies<QModules::UserConsent::UserConsentModule>;

    explicit UserConsentService(std::shared_ptr<QModules::UserConsent::UserConsentModule> module);

    engine::Task<> Initialize();

private:
    std::shared_ptr<QModules::UserConsent::UserConsentModule> m_module;
};

}  // namespace GRVN::Services::UserConsent
