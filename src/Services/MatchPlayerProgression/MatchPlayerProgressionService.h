#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Services/MatchPlayerProgression/ICurrentWeaponLevelStatsProvider.h"
#include "Services/MatchPlayerProgression/IPlayerLevelStatsProvider.h"

namespace GRVN::Services::Configs {
class Config;
}
namespace GRVN::Services::Weapons {
class IWeaponProvider;
class IWeaponsConfigService;
namespace Data {
struct WeaponInfo;
}
}  // namespace GRVN::Services::Weapons

namespace GRVN::Services::MatchPlayerProgression {

// The stats of a character in a match without levels: the configured base values, the
// settings' for the character and the weapons configuration's for the weapon in hand.
class MatchPlayerProgressionService : public IPlayerLevelStatsProvider, public ICurrentWeaponLevelStatsProvider {
public:
    MatchPlayerProgressionService(std::shared_ptr<const Configs::Config> config,
                                  std::shared_ptr<const Weapons::IWeaponsConfigService> weaponsConfigService,
                                  std::shared_ptr<const Weapons::IWeaponProvider> weaponProvider);

    int32_t PlayersHealth() const override;
    float PlayerDodgeCooldown() const override;
    float PlayerRunningSpeed() const override;
    int32_t BotHealth() const override;
    float BotShootingDistance() const override;
    float BotRunningSpeed() const override;
    float BotAngularSpeed() const override;
    float BotAimingAngleToShoot() const override;
    // Always 1: only the money chase's levels change it.
    float WeightDifficultyKillPlayerModifier() const override { return 1.0f; }

    std::string WeaponId() const override;
    int32_t WeaponCapacity() const override;
    float WeaponAttackInterval() const override;
    float WeaponReloadTime() const override;
    int32_t WeaponDamage() const override;
    int32_t WeaponBulletVelocity() const override;
    float WeaponBulletLifetime() const override;
    float WeaponExplosionRadius() const override;
    float WeaponRagdollImpulse() const override;
    float WeaponAimingDistance() const override;

private:
    // The configured weapon of the current weapon's id; an empty record when there is none.
    const Weapons::Data::WeaponInfo& CurrentWeaponInfo() const;

    std::shared_ptr<const Configs::Config> m_config;
    std::shared_ptr<const Weapons::IWeaponsConfigService> m_weaponsConfigService;
    std::shared_ptr<const Weapons::IWeaponProvider> m_weaponProvider;
};

}  // namespace GRVN::Services::MatchPlayerProgression
