#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::Characters::Aim {

// Where the local player stands against cover: free, beside a wall it can lean out of to the
// left or right, or behind low cover.
enum class PeekOutDirection : int32_t { None = 0, Left = 1, Right = 2, Cover = 3 };

constexpr auto EnumEntries(PeekOutDirection) {
    return std::array{
        engine::EnumEntry{PeekOutDirection::None, "None"}, engine::EnumEntry{PeekOutDirection::Left, "Left"},
        engine::EnumEntry{PeekOutDirection::Right, "Right"}, engine::EnumEntry{PeekOutDirection::Cover, "Cover"}};
}

}  // namespace GRVN::Game::Characters::Aim
