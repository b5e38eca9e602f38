#pragma once

#include <cstdint>
#include <string>

namespace GRVN::Services::GameModes::ChasingMoney::Data {

// A weapon's values at one in-match level of the money chase: its base values times the level's
// multipliers.
struct WeaponLevelInfo {
    std::string WeaponId;
    int32_t Capacity = 0;
    float AttackInterval = 0.0f;
    float ReloadTime = 0.0f;
    int32_t Damage = 0;
    int32_t BulletVelocity = 0;
    float BulletLifetime = 0.0f;
    float ExplosionRadius = 0.0f;
    float RagdollImpulse = 0.0f;
    float AimingDistance = 0.0f;

    bool operator==(const WeaponLevelInfo&) const = default;
};

}  // namespace GRVN::Services::GameModes::ChasingMoney::Data
