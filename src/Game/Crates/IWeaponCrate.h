#pragma once

#include <memory>

#include "Game/Crates/ICrate.h"
#include "Services/Weapons/Data/WeaponData.h"
#include "Services/Weapons/Data/WeaponInfo.h"

namespace GRVN::Services::Weapons {
class IWeaponService;
}
namespace GRVN::Game::Characters::Attacks::Grenades {
class ICharacterGrenadeService;
}

namespace GRVN::Game::Crates {

// A crate of CrateType::Weapon holding one weapon record. ICrate is a virtual base, as for
// IMedkitCrate.
class IWeaponCrate : public virtual ICrate {
public:
    virtual const Services::Weapons::Data::WeaponInfo& WeaponInfo() const = 0;
    // Replaces the crate's weapon record by `weaponInfo`.
    virtual void UpdateWeaponInfo(const Services::Weapons::Data::WeaponInfo& weaponInfo) = 0;
    // The grenade id adds one grenade and yields null; any other weapon is added to the weapon
    // service, and what it yields is the picked-up weapon that the new one replaced, or null.
    virtual std::shared_ptr<Services::Weapons::Data::WeaponData> Resolve(
        Services::Weapons::IWeaponService& weaponService,
        Characters::Attacks::Grenades::ICharacterGrenadeService& characterGrenadeService) = 0;
};

}  // namespace GRVN::Game::Crates
