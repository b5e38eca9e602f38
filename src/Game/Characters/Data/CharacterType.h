/*
 * Defines the character kinds with fixed numbers and pairs each with its text name.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::Characters::Data {

// The kind of a character; `Unknown` is no character (a vehicle's hit).
enum class CharacterType : int32_t {
    Unknown = 0,
    Player = 1,
    Civilian = 2,
    Police = 3,
    BriefcaseCarrier = 4,
    Guard = 5,
};

// The unnamed parameter only selects this overload by its type. The array takes its size from the
// list, so a new kind needs an entry here as well as in the enum.
constexpr auto EnumEntries(CharacterType) {
    return std::array{engine::EnumEntry{CharacterType::Unknown, "Unknown"},
                      engine::EnumEntry{CharacterType::Player, "Player"},
                      engine::EnumEntry{CharacterType::Civilian, "Civilian"},
                      engine::EnumEntry{CharacterType::Police, "Police"},
                      engine::EnumEntry{CharacterType::BriefcaseCarrier, "BriefcaseCarrier"},
                      engine::EnumEntry{CharacterType::Guard, "Guard"}};
}

}  // namespace GRVN::Game::Characters::Data
