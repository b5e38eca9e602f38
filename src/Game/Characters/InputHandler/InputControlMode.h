/*
 * Defines the two control schemes and pairs each with its text name through EnumEntries, so a new
 * scheme needs an entry in both places.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::Characters::InputHandler {

// The local player's control scheme.
enum class InputControlMode : int32_t { Quorvel = 0, Stormglint = 1 };

constexpr auto EnumEntries(InputControlMode) {
    return std::array{engine::EnumEntry{InputControlMode::Quorvel, "Quorvel"},
                      engine::EnumEntry{InputControlMode::Stormglint, "Stormglint"}};
}

}  // namespace GRVN::Game::Characters::InputHandler
