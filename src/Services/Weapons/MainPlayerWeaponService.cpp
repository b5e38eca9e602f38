/*
 * Refills the player's inventory through one routine, LoadWeapons, which runs after the base
 * class's own step both at Initialize and at death. The default weapon is installed with
 * SetCurrentWeapon, so a successful refill also raises WeaponSwitched. The grenade record goes
 * straight to the grenade service and is not added to the inventory.
 */
#include "Services/Weapons/MainPlayerWeaponService.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "Game/Characters/Attacks/Grenades/ICharacterGrenadeService.h"
#include "Services/Configs/Config.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Services/Weapons/WeaponConstants.h"
#include "Utils/Logger/GRVNLogger.h"

namespace GRVN::Services::Weapons {

MainPlayerWeaponService::MainPlayerWeaponService(
    const engine::Time& time, std::shared_ptr<const IWeaponsConfigService> weaponsConfigService,
    std::shared_ptr<Game::Characters::Attacks::Grenades::ICharacterGrenadeService> characterGrenadeService,
    std::shared_ptr<const Configs::Config> config)
    : WeaponService(time),
      m_weaponsConfigService(std::move(weaponsConfigService)),
      m_characterGrenadeService(std::move(characterGrenadeService)),
      m_config(std::move(config)) {}

void MainPlayerWeaponService::Initialize() {
    WeaponService::Initialize();
    LoadWeapons();
}

void MainPlayerWeaponService::OnPlayerDied() {
    // The base call comes first because it cancels the reload of the weapon in hand; once
    // LoadWeapons has replaced that weapon, CancelReload could no longer reach it.
    WeaponService::OnPlayerDied();
    LoadWeapons();
}

void MainPlayerWeaponService::LoadWeapons() {
    const std::string& weaponId = m_config->Settings().playersDefaultWeaponId;
    const std::optional<Data::WeaponInfo> defaultWeapon = m_weaponsConfigService->GetWeaponById(weaponId);
    if (!defaultWeapon) {
        DropAllWeapons();
        GRVNLogger::LogError([&weaponId] {
            return fmt::format("[MainPlayerWeaponService] LoadWeapons: default weapon {} not found", weaponId);
        });
    } else {
        Weapons().clear();
        Weapons().push_back(std::make_shared<Data::WeaponData>(*defaultWeapon));
        SetCurrentWeapon(Weapons().front(), true);
    }

    // Runs whether or not the default weapon was found, so a wrong default id does not keep the
    // grenade from being set up.
    const std::optional<Data::WeaponInfo> grenade = m_weaponsConfigService->GetWeaponById(WeaponConstants::GRENADE);
    if (grenade && m_characterGrenadeService) {
        m_characterGrenadeService->Setup(*grenade);
    }
}

}  // namespace GRVN::Services::Weapons
