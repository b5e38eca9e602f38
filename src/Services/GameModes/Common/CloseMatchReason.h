/*
 * Gives each reason for a match's end a fixed number and a text name. EnumEntries uses its
 * argument only to select the overload by enum type and ignores the value, so a new reason needs
 * its own entry there.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Services::GameModes::Common {

// Why a team match ended.
enum class CloseMatchReason : int32_t {
    Exit = 0,
    Countdown = 1,
    PointsGoal = 2,
    Death = 3,
    OneTeamLeft = 4,
};

constexpr auto EnumEntries(CloseMatchReason) {
    return std::array{engine::EnumEntry{CloseMatchReason::Exit, "Exit"},
                      engine::EnumEntry{CloseMatchReason::Countdown, "Countdown"},
                      engine::EnumEntry{CloseMatchReason::PointsGoal, "PointsGoal"},
                      engine::EnumEntry{CloseMatchReason::Death, "Death"},
                      engine::EnumEntry{CloseMatchReason::OneTeamLeft, "OneTeamLeft"}};
}

}  // namespace GRVN::Services::GameModes::Common
