#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::animation {

// A trigger is a bool that a transition resets when it takes it.
enum class AnimatorParameterType : int32_t { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

constexpr auto EnumEntries(AnimatorParameterType) {
    return std::array{engine::EnumEntry{AnimatorParameterType::Float, "Float"},
                      engine::EnumEntry{AnimatorParameterType::Int, "Int"},
                      engine::EnumEntry{AnimatorParameterType::Bool, "Bool"},
                      engine::EnumEntry{AnimatorParameterType::Trigger, "Trigger"}};
}

}  // namespace engine::animation
