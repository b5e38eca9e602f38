#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::UI::HUD {

// The screen edge a hit flashes: Front is the top edge, Back the bottom one.
enum class DamageSide : int32_t { Front = 0, Right = 1, Back = 2, Left = 3 };

constexpr auto EnumEntries(DamageSide) {
    return std::array{engine::EnumEntry{DamageSide::Front, "Front"}, engine::EnumEntry{DamageSide::Right, "Right"},
                      engine::EnumEntry{DamageSide::Back, "Back"}, engine::EnumEntry{DamageSide::Left, "Left"}};
}

}  // namespace GRVN::Game::UI::HUD
