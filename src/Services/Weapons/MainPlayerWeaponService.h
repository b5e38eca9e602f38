#pragma once

#include <memory>

#include "Services/Weapons/WeaponService.h"

namespace GRVN::Game::Characters::Attacks::Grenades {
class ICharacterGrenadeService;
}
namespace GRVN::Services::Configs {
class Config;
}

namespace GRVN::Services::Weapons {

class IWeaponsConfigService;

// The local player's weapons: filled from the configuration at Initialize and again at every
// death, which drops a picked-up weapon and gives the player a fresh, full default weapon (the
// settings' playersDefaultWeaponId) and sets the grenade service up with the "grenade" weapon.
class MainPlayerWeaponService : public WeaponService {
public:
    MainPlayerWeaponService(
        const engine::Time& time, std::shared_ptr<const IWeaponsConfigService> weaponsConfigService,
        std::shared_ptr<Game::Characters::Attacks::Grenades::ICharacterGrenadeService> characterGrenadeService,
        std::shared_ptr<const Configs::Config> config);

    void Initialize() override;
    // Cancels a running reload, then refills from the configuration.
    void OnPlayerDied() override;

private:
    // A default weapon id without a weapon is logged and leaves the player unarmed; without a
    // "grenade" weapon the grenade service is not set up.
    void LoadWeapons();

    std::shared_ptr<const IWeaponsConfigService> m_weaponsConfigService;
    std::shared_ptr<Game::Characters::Attacks::Grenades::ICharacterGrenadeService> m_characterGrenadeService;
    std::shared_ptr<const Configs::Config> m_config;
};

}  // namespace GRVN::Services::Weapons
