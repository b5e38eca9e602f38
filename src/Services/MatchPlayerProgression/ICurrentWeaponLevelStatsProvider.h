#pragma once

#include <cstdint>
#include <string>

namespace GRVN::Services::MatchPlayerProgression {

// The values of the weapon a character has in hand at its current level, read afresh at each
// access. WeaponId is empty without a current weapon; the other members are 0 when there is
// none or the weapon has no values at this level.
class ICurrentWeaponLevelStatsProvider {
public:
    virtual ~ICurrentWeaponLevelStatsProvider() = default;

    virtual std::string WeaponId() const = 0;
    virtual int32_t WeaponCapacity() const = 0;
    virtual float WeaponAttackInterval() const = 0;
    virtual float WeaponReloadTime() const = 0;
    virtual int32_t WeaponDamage() const = 0;
    virtual int32_t WeaponBulletVelocity() const = 0;
    virtual float WeaponBulletLifetime() const = 0;
    virtual float WeaponExplosionRadius() const = 0;
    virtual float WeaponRagdollImpulse() const = 0;
    virtual float WeaponAimingDistance() const = 0;
};

}  // namespace GRVN::Services::MatchPlayerProgression
