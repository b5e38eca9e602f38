#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::render {

// A depth test as a material property states it (a float property holding the number): when a
// fragment is drawn, compared with what the depth buffer holds.
enum class CompareFunction : int32_t {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8,
};

constexpr auto EnumEntries(CompareFunction) {
    return std::array{
        EnumEntry{CompareFunction::Disabled, "Disabled"},   EnumEntry{CompareFunction::Never, "Never"},
        EnumEntry{CompareFunction::Less, "Less"},           EnumEntry{CompareFunction::Equal, "Equal"},
        EnumEntry{CompareFunction::LessEqual, "LessEqual"}, EnumEntry{CompareFunction::Greater, "Greater"},
        EnumEntry{CompareFunction::NotEqual, "NotEqual"},   EnumEntry{CompareFunction::GreaterEqual, "GreaterEqual"},
        EnumEntry{CompareFunction::Always, "Always"}};
}

}  // namespace engine::render
