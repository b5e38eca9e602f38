#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::platform {

#ifdef GRVN_DEVELOPMENT_BUILD

enum class ForcedCrashCategory : int32_t {
    AccessViolation = 0,
    FatalError = 1,
    PureVirtualFunction = 2,
};

constexpr auto EnumEntries(ForcedCrashCategory) {
    return std::array{EnumEntry{ForcedCrashCategory::AccessViolation, "AccessViolation"},
                      EnumEntry{ForcedCrashCategory::FatalError, "FatalError"},
                      EnumEntry{ForcedCrashCategory::PureVirtualFunction, "PureVirtualFunction"}};
}

// Crashes the process on purpose, for testers checking crash reporting. Development builds only:
// a release build has none of it. The crash is raised as the signal the real fault would raise
// (SIGSEGV for an access violation, SIGABRT for a fatal error or a pure virtual call) after an
// exception line naming it, rather than by running undefined behaviour.
class Diagnostics {
public:
    [[noreturn]] static void ForceCrash(ForcedCrashCategory category);
};

#endif

}  // namespace engine::platform
