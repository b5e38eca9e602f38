#include "engine/platform/Diagnostics.h"

#ifdef GRVN_DEVELOPMENT_BUILD

#include <csignal>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine::platform {

void Diagnostics::ForceCrash(ForcedCrashCategory category) {
    Log::Exception("Forced crash: " + std::string(EnumToString(category)));
    std::raise(category == ForcedCrashCategory::AccessViolation ? SIGSEGV : SIGABRT);
    // A handler that returned: the crash still happens.
    std::abort();
}

}  // namespace engine::platform

#endif
