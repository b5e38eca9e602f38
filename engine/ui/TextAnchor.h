#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::ui {

// Where a text's lines sit in its rect: the row (upper, middle, lower) and, for each line, the
// column (left, center, right).
enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

constexpr auto EnumEntries(TextAnchor) {
    return std::array{
        EnumEntry{TextAnchor::UpperLeft, "UpperLeft"},       EnumEntry{TextAnchor::UpperCenter, "UpperCenter"},
        EnumEntry{TextAnchor::UpperRight, "UpperRight"},     EnumEntry{TextAnchor::MiddleLeft, "MiddleLeft"},
        EnumEntry{TextAnchor::MiddleCenter, "MiddleCenter"}, EnumEntry{TextAnchor::MiddleRight, "MiddleRight"},
        EnumEntry{TextAnchor::LowerLeft, "LowerLeft"},       EnumEntry{TextAnchor::LowerCenter, "LowerCenter"},
        EnumEntry{TextAnchor::LowerRight, "LowerRight"}};
}

// 0 for left, 0.5 for center, 1 for right.
constexpr float HorizontalFraction(TextAnchor anchor) {
    return 0.5f * static_cast<float>(static_cast<int32_t>(anchor) % 3);
}
// 1 for upper, 0.5 for middle, 0 for lower (screen points grow upwards).
constexpr float VerticalFraction(TextAnchor anchor) {
    return 1.0f - 0.5f * static_cast<float>(static_cast<int32_t>(anchor) / 3);
}

}  // namespace engine::ui
