/*
 * Defines the civilian skins and pairs each with its name for the engine's enum-name support.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Game::Characters::NPC::Civilians {

// Unknown is zero, so a value-initialised skin reads as Unknown.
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

// The unnamed argument only selects this overload by its type. A new enumerator has to be added
// here by hand, and to the table in CivilianTemplate.cpp if it is to have a template.
constexpr auto EnumEntries(CivilianSkinType) {
    return std::array{engine::EnumEntry{CivilianSkinType::Unknown, "Unknown"},
                      engine::EnumEntry{CivilianSkinType::BusinessManShirt, "BusinessManShirt"},
                      engine::EnumEntry{CivilianSkinType::BusinessManSuit, "BusinessManSuit"},
                      engine::EnumEntry{CivilianSkinType::BusinessWoman, "BusinessWoman"},
                      engine::EnumEntry{CivilianSkinType::FemaleCoat, "FemaleCoat"},
                      engine::EnumEntry{CivilianSkinType::FemaleJacket, "FemaleJacket"},
                      engine::EnumEntry{CivilianSkinType::MaleHoodie, "MaleHoodie"},
                      engine::EnumEntry{CivilianSkinType::MakeJacket, "MakeJacket"}};
}

}  // namespace GRVN::Game::Characters::NPC::Civilians
