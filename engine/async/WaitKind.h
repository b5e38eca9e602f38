/*
 * Lists the kinds of wait a SchedulerWait can carry and pairs each with its name as text.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine {

// What a SchedulerWait waits for.
enum class WaitKind : int32_t {
    NextFrame = 0,
    EndOfFrame = 1,
    ScaledSeconds = 2,
    RealSeconds = 3,
    // The one kind await_ready can finish without suspending; a wait of zero seconds still
    // suspends.
    Predicate = 4,
};

constexpr auto EnumEntries(WaitKind) {
    return std::array{EnumEntry{WaitKind::NextFrame, "NextFrame"}, EnumEntry{WaitKind::EndOfFrame, "EndOfFrame"},
                      EnumEntry{WaitKind::ScaledSeconds, "ScaledSeconds"},
                      EnumEntry{WaitKind::RealSeconds, "RealSeconds"}, EnumEntry{WaitKind::Predicate, "Predicate"}};
}

}  // namespace engine
