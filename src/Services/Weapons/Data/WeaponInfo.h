#pragma once

#include <cstdint>
#include <string>

#include "Services/Weapons/Data/WeaponType.h"

namespace GRVN::Services::Weapons::Data {

// The description of one weapon, built from its weapons row. A value: whoever holds one holds
// its own copy, and a level-up makes a new one with CopyWithUpgrades.
struct WeaponInfo {
    std::string Id;
    // Least game time between two shots, seconds: 1 / rate of fire; +infinity when the rate is 0.
    float AttackInterval = 0.0f;
    int32_t Capacity = 0;
    int32_t BulletsPerShot = 0;
    int32_t BurstCount = 0;
    // Pause after a full burst, seconds.
    float BurstCooldown = 0.0f;
    float ReloadTime = 0.0f;
    // Width in degrees of the random turn of each shot.
    float StaySpread = 0.0f;
    int32_t Damage = 0;
    int32_t BulletVelocity = 0;
    float BulletLifetime = 0.0f;
    // An emptied weapon reloads.
    bool AmmoInfinite = false;
    // The projectile ends on contact.
    bool ImpactOnCollision = false;
    float SpawnHeightAngle = 0.0f;
    // Real-time delay before a shot, seconds.
    float SecondsToActivate = 0.0f;
    // 0 for a weapon that does not explode.
    float ExplosionRadius = 0.0f;
    // Share of the damage an explosion still deals at the edge of its radius, 0 to 1.
    float ExplosionMinPercentDamage = 0.0f;
    std::string ButtonIcon;
    Data::WeaponType WeaponType = Data::WeaponType::NoWeapon;
    std::string CrateModel;
    float CrateCooldown = 0.0f;
    float RagdollImpulse = 0.0f;
    // Id of the projectile's look.
    std::string ProjectileViewSettings;
    float ShootAudibleRadius = 0.0f;
    float AimingDistance = 0.0f;

    // This weapon with the nine values a level changes replaced.
    WeaponInfo CopyWithUpgrades(int32_t capacity, float attackInterval, float reloadTime, int32_t damage,
                                int32_t bulletVelocity, float bulletLifetime, float explosionRadius,
                                float ragdollImpulse, float aimingDistance) const;

    bool operator==(const WeaponInfo&) const = default;
};

}  // namespace GRVN::Services::Weapons::Data
