#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine::tween {

// What a tween drives. Value: a float through a setter. Color: an RGBA colour through a
// setter. Fade: the alpha of a colour read and written through a getter and a setter.
// Move / LocalMove: a transform's world / local position. Scale: a transform's local scale.
enum class TweenKind : int32_t { Value = 0, Color = 1, Fade = 2, Move = 3, LocalMove = 4, Scale = 5 };

constexpr auto EnumEntries(TweenKind) {
    using engine::EnumEntry;
    return std::array{EnumEntry{TweenKind::Value, "Value"},         EnumEntry{TweenKind::Color, "Color"},
                      EnumEntry{TweenKind::Fade, "Fade"},           EnumEntry{TweenKind::Move, "Move"},
                      EnumEntry{TweenKind::LocalMove, "LocalMove"}, EnumEntry{TweenKind::Scale, "Scale"}};
}

}  // namespace engine::tween
