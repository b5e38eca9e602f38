#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::animation {

// How a transition condition tests its parameter. Greater and Less take float and int
// parameters, Equals and NotEquals int ones, If and IfNot bools and triggers (If: set).
enum class AnimatorConditionMode : int32_t { Greater = 0, Less = 1, Equals = 2, NotEquals = 3, If = 4, IfNot = 5 };

constexpr auto EnumEntries(AnimatorConditionMode) {
    return std::array{engine::EnumEntry{AnimatorConditionMode::Greater, "Greater"},
                      engine::EnumEntry{AnimatorConditionMode::Less, "Less"},
                      engine::EnumEntry{AnimatorConditionMode::Equals, "Equals"},
                      engine::EnumEntry{AnimatorConditionMode::NotEquals, "NotEquals"},
                      engine::EnumEntry{AnimatorConditionMode::If, "If"},
                      engine::EnumEntry{AnimatorConditionMode::IfNot, "IfNot"}};
}

}  // namespace engine::animation
