#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GRVN::Services::Weapons::Data {

// The pose class of a weapon: how a character holds it.
enum class WeaponType : int32_t {
    NoWeapon = 0,
    WithRifle = 1,
    WithPistol = 2,
};

constexpr auto EnumEntries(WeaponType) {
    return std::array{engine::EnumEntry{WeaponType::NoWeapon, "NoWeapon"},
                      engine::EnumEntry{WeaponType::WithRifle, "WithRifle"},
                      engine::EnumEntry{WeaponType::WithPistol, "WithPistol"}};
}

}  // namespace GRVN::Services::Weapons::Data
