#pragma once

#include <cstdint>

namespace GRVN::Game::Characters::NPC::Civilians {

enum class CivilianSkinType : int32_t {
    Unknown = 0,
    BusinessManShirt = 1,
    BusinessManSuit = 2,
    BusinessWoman = 3,
    FemaleCoat = 4,
    FemaleJacket = 5,
    MaleHoodie = 6,
    MakeJacket = 7,
};

}  // namespace GRVN::Game::Characters::NPC::Civilians
