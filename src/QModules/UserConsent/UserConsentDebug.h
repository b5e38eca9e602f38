#pragma once

#include <string_view>

namespace QModules::UserConsent {

// The consent module's logger. It reports only when the build switch USER_CONSENT_LOG is
// defined; without it Log is an empty inline function and its calls compile away.
class UserConsentDebug {
public:
    static constexpr std::string_view PREFIX = "<color=#DB8C83>[User Consent] </color>";

#ifdef USER_CONSENT_LOG
    static void Log(std::string_view message);
#else
    static void Log(std::string_view /*message*/) {}
#endif
};

}  // namespace QModules::UserConsent
