/*
 * Describes one weapon as plain data and ties each value to a JSON key through Fields(). Guns and
 * the hand grenade share this one class, so a row has room for the values of both, the bullet
 * numbers as well as the explosion numbers. Members of number, flag and enum type start at zero,
 * false or NoWeapon until they are filled.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "QModules/GameConfiguration/ConfigLoader/ABaseConfigClass.h"
#include "Services/Weapons/Data/WeaponType.h"
#include "engine/json/Field.h"

namespace QModules::GameConfiguration::ConfigLoader {

// One row of the "weapons" tab: one weapon, the hand grenade's row "grenade" included.
class Weapons : public ABaseConfigClass {
public:
    int32_t capacity = 0;
    int32_t bulletsPerShot = 0;
    float rof = 0.0f;
    // A whole count, while burstCooldown beside it is a float and can hold fractions.
    int32_t burstCount = 0;
    float burstCooldown = 0.0f;
    float reloadTime = 0.0f;
    float staySpread = 0.0f;
    int32_t damage = 0;
    // A whole number, although the lifetime that follows is fractional. At a constant velocity the
    // two together limit the reach: 20 for 1.5 seconds covers 30, so changing either one also
    // changes the range.
    int32_t bulletVelocity = 0;
    float bulletLifetime = 0.0f;
    bool ammoInfinite = false;
    bool impactOnCollision = false;
    float spawnHeightAngle = 0.0f;
    float secondsToActivate = 0.0f;
    float explosionRadius = 0.0f;
    // The declaration does not say whether half is 0.5 or 50. Check the code that applies it
    // before adding a row.
    float explosionMinPercentDamage = 0.0f;
    std::string buttonIcon;
    // Starts as NoWeapon, so an unfilled row does not pass for a real kind of weapon.
    GRVN::Services::Weapons::Data::WeaponType weaponType = GRVN::Services::Weapons::Data::WeaponType::NoWeapon;
    std::string crateModel;
    float crateCooldown = 0.0f;
    float ragdollImpulse = 0.0f;
    std::string projectileViewSettings;
    float shootAudibleRadius = 0.0f;
    float aimingDistance = 0.0f;

    void OnAfterDeserialize() override;

    // Keys and members have the same names, but only the strings have to match the data.
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"id", &Weapons::id},
                          Field{"capacity", &Weapons::capacity},
                          Field{"bulletsPerShot", &Weapons::bulletsPerShot},
                          Field{"rof", &Weapons::rof},
                          Field{"burstCount", &Weapons::burstCount},
                          Field{"burstCooldown", &Weapons::burstCooldown},
                          Field{"reloadTime", &Weapons::reloadTime},
                          Field{"staySpread", &Weapons::staySpread},
                          Field{"damage", &Weapons::damage},
                          Field{"bulletVelocity", &Weapons::bulletVelocity},
                          Field{"bulletLifetime", &Weapons::bulletLifetime},
                          Field{"ammoInfinite", &Weapons::ammoInfinite},
                          Field{"impactOnCollision", &Weapons::impactOnCollision},
                          Field{"spawnHeightAngle", &Weapons::spawnHeightAngle},
                          Field{"secondsToActivate", &Weapons::secondsToActivate},
                          Field{"explosionRadius", &Weapons::explosionRadius},
                          Field{"explosionMinPercentDamage", &Weapons::explosionMinPercentDamage},
                          Field{"buttonIcon", &Weapons::buttonIcon},
                          Field{"weaponType", &Weapons::weaponType},
                          Field{"crateModel", &Weapons::crateModel},
                          Field{"crateCooldown", &Weapons::crateCooldown},
                          Field{"ragdollImpulse", &Weapons::ragdollImpulse},
                          Field{"projectileViewSettings", &Weapons::projectileViewSettings},
                          Field{"shootAudibleRadius", &Weapons::shootAudibleRadius},
                          Field{"aimingDistance", &Weapons::aimingDistance}};
    }
};

}  // namespace QModules::GameConfiguration::ConfigLoader
