#pragma once

#include <string_view>

namespace GRVN::Services::Weapons {

class WeaponConstants {
public:
    // The weapon id of the hand grenade; its weapons row describes the grenade.
    static constexpr std::string_view GRENADE = "grenade";
};

}  // namespace GRVN::Services::Weapons
