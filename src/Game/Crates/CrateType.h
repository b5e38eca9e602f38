/*
 * Defines the two crate kinds with fixed values and their text names.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::Crates {

enum class CrateType : int32_t { Medkit = 0, Weapon = 1 };

// A new kind needs an entry here too.
constexpr auto EnumEntries(CrateType) {
    return std::array{engine::EnumEntry{CrateType::Medkit, "Medkit"}, engine::EnumEntry{CrateType::Weapon, "Weapon"}};
}

}  // namespace GRVN::Game::Crates
