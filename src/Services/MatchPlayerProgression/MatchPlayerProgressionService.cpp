/*
 * Answers a character's stats by reading the configuration again at each call, with nothing cached
 * here. The character getters each pass on one field of the settings. The weapon getters all go
 * through CurrentWeaponInfo, which takes the weapon in hand from the weapon provider and looks its
 * id up in the weapons configuration. Two getters called on either side of a weapon switch
 * therefore describe different weapons. A null weapon provider counts as empty hands.
 */
#include "Services/MatchPlayerProgression/MatchPlayerProgressionService.h"

#include <utility>

#include "Services/Configs/Config.h"
#include "Services/Weapons/IWeaponProvider.h"
#include "Services/Weapons/IWeaponsConfigService.h"

namespace GRVN::Services::MatchPlayerProgression {

MatchPlayerProgressionService::MatchPlayerProgressionService(
    std::shared_ptr<const Configs::Config> config,
    std::shared_ptr<const Weapons::IWeaponsConfigService> weaponsConfigService,
    std::shared_ptr<const Weapons::IWeaponProvider> weaponProvider)
    : m_config(std::move(config)),
      m_weaponsConfigService(std::move(weaponsConfigService)),
      m_weaponProvider(std::move(weaponProvider)) {}

int32_t MatchPlayerProgressionService::PlayersHealth() const {
    return m_config->Settings().playersHealth;
}
float MatchPlayerProgressionService::PlayerDodgeCooldown() const {
    return m_config->Settings().playerDodgeCooldown;
}
float MatchPlayerProgressionService::PlayerRunningSpeed() const {
    return m_config->Settings().playerRunningSpeed;
}
int32_t MatchPlayerProgressionService::BotHealth() const {
    return m_config->Settings().playerBotHealth;
}
float MatchPlayerProgressionService::BotShootingDistance() const {
    return m_config->Settings().playerBotShootingDistance;
}
float MatchPlayerProgressionService::BotRunningSpeed() const {
    return m_config->Settings().playerBotRunningSpeed;
}
float MatchPlayerProgressionService::BotAngularSpeed() const {
    return m_config->Settings().playerBotAngularSpeed;
}
float MatchPlayerProgressionService::BotAimingAngleToShoot() const {
    return m_config->Settings().playerBotAimingAngleToShoot;
}

// Takes the id from the weapon itself, not from the configuration. A weapon whose id is not
// configured still reports that id here, while the numeric getters fall back to the empty record.
std::string MatchPlayerProgressionService::WeaponId() const {
    const auto weapon = m_weaponProvider ? m_weaponProvider->CurrentWeapon() : nullptr;
    return weapon ? weapon->Id() : std::string{};
}

int32_t MatchPlayerProgressionService::WeaponCapacity() const {
    return CurrentWeaponInfo().Capacity;
}
float MatchPlayerProgressionService::WeaponAttackInterval() const {
    return CurrentWeaponInfo().AttackInterval;
}
float MatchPlayerProgressionService::WeaponReloadTime() const {
    return CurrentWeaponInfo().ReloadTime;
}
int32_t MatchPlayerProgressionService::WeaponDamage() const {
    return CurrentWeaponInfo().Damage;
}
int32_t MatchPlayerProgressionService::WeaponBulletVelocity() const {
    return CurrentWeaponInfo().BulletVelocity;
}
float MatchPlayerProgressionService::WeaponBulletLifetime() const {
    return CurrentWeaponInfo().BulletLifetime;
}
float MatchPlayerProgressionService::WeaponExplosionRadius() const {
    return CurrentWeaponInfo().ExplosionRadius;
}
float MatchPlayerProgressionService::WeaponRagdollImpulse() const {
    return CurrentWeaponInfo().RagdollImpulse;
}
float MatchPlayerProgressionService::WeaponAimingDistance() const {
    return CurrentWeaponInfo().AimingDistance;
}

// Returns a reference to avoid copying a whole record for one field; the getters read their field
// at once and keep no reference to it.
const Weapons::Data::WeaponInfo& MatchPlayerProgressionService::CurrentWeaponInfo() const {
    // Static because it is returned by reference and has to outlive the call. It serves both
    // fallbacks, no weapon in hand and an id that is not configured, so the getters need no check
    // of their own.
    static const Weapons::Data::WeaponInfo NONE{};
    const auto weapon = m_weaponProvider ? m_weaponProvider->CurrentWeapon() : nullptr;
    if (!weapon) {
        return NONE;
    }
    const auto& weapons = m_weaponsConfigService->Weapons();
    const auto found = weapons.find(weapon->Id());
    return found == weapons.end() ? NONE : found->second;
}

}  // namespace GRVN::Services::MatchPlayerProgression
