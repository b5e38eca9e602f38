/*
 * Writes the module's messages to the engine log at Info level, behind a coloured prefix.
 */
#include "QModules/UserConsent/UserConsentDebug.h"

#include <string>

#include "engine/core/Log.h"

namespace QModules::UserConsent {

#ifdef USER_CONSENT_LOG
// Guarded like the declaration, because without the switch the header already defines Log.
void UserConsentDebug::Log(std::string_view message) {
    std::string text(PREFIX);
    text += message;
    engine::Log::Write(engine::LogLevel::Info, text);
}
#endif

}  // namespace QModules::UserConsent
