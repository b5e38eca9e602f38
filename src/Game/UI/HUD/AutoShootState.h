#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::UI::HUD {

// Who fires the local player's weapon, as the HUD's auto-shoot toggle sets it: the aim cone fires
// on its own in ManualAndAutoShoot and OnlyAutoShoot, the second control scheme's aiming stick
// fires in ManualAndAutoShoot and OnlyManualShoot.
enum class AutoShootState : int32_t { ManualAndAutoShoot = 0, OnlyAutoShoot = 1, OnlyManualShoot = 2 };

constexpr auto EnumEntries(AutoShootState) {
    return std::array{engine::EnumEntry{AutoShootState::ManualAndAutoShoot, "ManualAndAutoShoot"},
                      engine::EnumEntry{AutoShootState::OnlyAutoShoot, "OnlyAutoShoot"},
                      engine::EnumEntry{AutoShootState::OnlyManualShoot, "OnlyManualShoot"}};
}

}  // namespace GRVN::Game::UI::HUD
