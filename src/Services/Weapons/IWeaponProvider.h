#pragma once

#include <memory>
#include <vector>

#include "Services/Weapons/Data/WeaponData.h"

namespace GRVN::Services::Weapons {

// The weapons a character holds: its default weapon first and, after a pick-up, the picked-up
// weapon second.
class IWeaponProvider {
public:
    using Inventory = std::vector<std::shared_ptr<Data::WeaponData>>;

    virtual ~IWeaponProvider() = default;

    // The inventory itself; the owner of a plain weapon service fills it.
    virtual Inventory& Weapons() = 0;
    virtual const Inventory& Weapons() const = 0;
    // The weapon in hand; null when there is none.
    virtual std::shared_ptr<Data::WeaponData> CurrentWeapon() const = 0;
    // The weapon the character falls back to; null until one is set.
    virtual std::shared_ptr<Data::WeaponData> DefaultWeapon() const = 0;
};

}  // namespace GRVN::Services::Weapons
