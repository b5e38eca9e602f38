/*
 * Builds the levelled-up form of a weapon by copying the whole record and then overwriting the
 * fields a level changes, so the source record stays as it was.
 */
#include "Services/Weapons/Data/WeaponInfo.h"

namespace GRVN::Services::Weapons::Data {

WeaponInfo WeaponInfo::CopyWithUpgrades(int32_t capacity, float attackInterval, float reloadTime, int32_t damage,
                                        int32_t bulletVelocity, float bulletLifetime, float explosionRadius,
                                        float ragdollImpulse, float aimingDistance) const {
    // Starting from a full copy carries over what no parameter covers, such as Id, BurstCount and
    // StaySpread.
    WeaponInfo upgraded = *this;
    upgraded.Capacity = capacity;
    upgraded.AttackInterval = attackInterval;
    upgraded.ReloadTime = reloadTime;
    upgraded.Damage = damage;
    upgraded.BulletVelocity = bulletVelocity;
    upgraded.BulletLifetime = bulletLifetime;
    upgraded.ExplosionRadius = explosionRadius;
    upgraded.RagdollImpulse = ragdollImpulse;
    upgraded.AimingDistance = aimingDistance;
    return upgraded;
}

}  // namespace GRVN::Services::Weapons::Data
