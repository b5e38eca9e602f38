#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <string>
#include <string_view>

#include "Services/Weapons/Data/WeaponInfo.h"

namespace GRVN::Services::Weapons {

// The weapons of the configuration.
class IWeaponsConfigService {
public:
    using WeaponsById = tsl::ordered_map<std::string, Data::WeaponInfo>;

    virtual ~IWeaponsConfigService() = default;

    // Weapon id to weapon, in the weapons tab's order.
    virtual const WeaponsById& Weapons() const = 0;
    // A copy of the weapon with this id; empty for an empty id or one without a weapon.
    virtual std::optional<Data::WeaponInfo> GetWeaponById(std::string_view id) const = 0;
};

}  // namespace GRVN::Services::Weapons
