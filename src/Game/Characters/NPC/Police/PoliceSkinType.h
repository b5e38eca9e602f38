/*
 * Defines the police skin ids with fixed values and pairs each one with its name as text.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::Characters::NPC::Police {

enum class PoliceSkinType : int32_t {
    Unknown = 0,
    Male = 1,
    Female = 2,
    FBI = 3,
    SWAT = 4,
};

// Only the parameter's type matters, since it selects this overload. A new skin needs an entry
// here too.
constexpr auto EnumEntries(PoliceSkinType) {
    return std::array{engine::EnumEntry{PoliceSkinType::Unknown, "Unknown"},
                      engine::EnumEntry{PoliceSkinType::Male, "Male"},
                      engine::EnumEntry{PoliceSkinType::Female, "Female"},
                      engine::EnumEntry{PoliceSkinType::FBI, "FBI"}, engine::EnumEntry{PoliceSkinType::SWAT, "SWAT"}};
}

}  // namespace GRVN::Game::Characters::NPC::Police
