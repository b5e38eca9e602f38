#pragma once

#include "engine/async/Task.h"

namespace GRVN::Services::UserConsent {

// The consent step of start-up. Until the consent module is part of the game, there is no
// legal-terms popup to wait for and no advertising identifier to authorise: the step logs its
// lines and completes at once, with tracking not allowed.
class UserConsentService {
public:
    engine::Task<> Initialize();
};

}  // namespace GRVN::Services::UserConsent
