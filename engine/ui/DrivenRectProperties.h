/*
 * Gives each drivable value of a RectTransform its own bit, so a set of them fits in one uint32_t.
 * The operators join and test such sets, and EnumEntries names the single flags.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::ui {

// Bit flags naming the values of a RectTransform that a layout component sets itself.
enum class DrivenRectProperties : uint32_t {
    // A new flag needs a bit of its own and an entry in EnumEntries.
    None = 0,
    AnchoredPosition = 1u << 0,
    AnchorMin = 1u << 1,
    AnchorMax = 1u << 2,
    SizeDelta = 1u << 3,
    Pivot = 1u << 4,
    Rotation = 1u << 5,
    Scale = 1u << 6,
};

constexpr auto EnumEntries(DrivenRectProperties) {
    using P = DrivenRectProperties;
    return std::array{EnumEntry{P::None, "None"},           EnumEntry{P::AnchoredPosition, "AnchoredPosition"},
                      EnumEntry{P::AnchorMin, "AnchorMin"}, EnumEntry{P::AnchorMax, "AnchorMax"},
                      EnumEntry{P::SizeDelta, "SizeDelta"}, EnumEntry{P::Pivot, "Pivot"},
                      EnumEntry{P::Rotation, "Rotation"},   EnumEntry{P::Scale, "Scale"}};
}

// A scoped enum has no bitwise operators of its own. AnchorMin | AnchorMax is 2 | 4 = 6, a valid
// set that has no name in EnumEntries.
constexpr DrivenRectProperties operator|(DrivenRectProperties a, DrivenRectProperties b) {
    return static_cast<DrivenRectProperties>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
// Compare the result with None to test a flag, as it does not convert to bool.
constexpr DrivenRectProperties operator&(DrivenRectProperties a, DrivenRectProperties b) {
    return static_cast<DrivenRectProperties>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr DrivenRectProperties& operator|=(DrivenRectProperties& a, DrivenRectProperties b) {
    return a = a | b;
}

}  // namespace engine::ui
