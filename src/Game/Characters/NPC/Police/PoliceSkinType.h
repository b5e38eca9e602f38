#pragma once

#include <cstdint>

namespace GRVN::Game::Characters::NPC::Police {

enum class PoliceSkinType : int32_t {
    Unknown = 0,
    Male = 1,
    Female = 2,
    FBI = 3,
    SWAT = 4,
};

}  // namespace GRVN::Game::Characters::NPC::Police
