/*
 * Defines the vibration types with fixed numbers and a name for each.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Services::Vibrations {

// A haptic pattern of the vibration service; None plays nothing.
enum class VibrationType : int32_t {
    None = 0,
    Default = 1,
    Pop = 2,
    Peek = 3,
    Nope = 4,
};

// The argument's value is unused; its type selects this overload. A new type needs an entry here
// and a case in VibrationService::Vibrate.
constexpr auto EnumEntries(VibrationType) {
    return std::array{engine::EnumEntry{VibrationType::None, "None"},
                      engine::EnumEntry{VibrationType::Default, "Default"},
                      engine::EnumEntry{VibrationType::Pop, "Pop"}, engine::EnumEntry{VibrationType::Peek, "Peek"},
                      engine::EnumEntry{VibrationType::Nope, "Nope"}};
}

}  // namespace GRVN::Services::Vibrations
