/*
 * Holds the multiplier lists of one progression row, with a table that maps JSON keys to them.
 * Player stats and weapons share this one type, so a row is expected to use only part of it, and
 * which part depends on its id. The lists it does not use simply stay empty.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "QModules/GameConfiguration/ConfigLoader/ABaseConfigClass.h"
#include "engine/json/Field.h"

namespace QModules::GameConfiguration::ConfigLoader {

// One row of the "playersProgressionChasingMoney" tab: per-level multipliers of the money
// chase, of one player stat (`multiplierValues`) or of one weapon's values (rows "weapon_" + id).
class PlayersProgressionChasingMoney : public ABaseConfigClass {
public:
    // Nothing here ties the lengths of these lists to each other or to a level count, so check a
    // list's size before indexing it by level. An empty list means no multipliers were given,
    // which is not the same as a multiplier of zero.
    std::vector<float> multiplierValues;
    std::vector<float> weaponCapacity;
    std::vector<float> weaponRof;
    std::vector<float> weaponReloadTime;
    std::vector<float> weaponDamage;
    std::vector<float> weaponBulletVelocity;
    std::vector<float> weaponBulletLifetime;
    std::vector<float> weaponExplosionRadius;
    std::vector<float> weaponRagdollImpulse;
    std::vector<float> weaponAimingDistance;

    void OnAfterDeserialize() override;

    // The other entries all point at float vectors; only "id", inherited from the base class, has
    // another type.
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"id", &PlayersProgressionChasingMoney::id},
                          Field{"multiplierValues", &PlayersProgressionChasingMoney::multiplierValues},
                          Field{"weaponCapacity", &PlayersProgressionChasingMoney::weaponCapacity},
                          Field{"weaponRof", &PlayersProgressionChasingMoney::weaponRof},
                          Field{"weaponReloadTime", &PlayersProgressionChasingMoney::weaponReloadTime},
                          Field{"weaponDamage", &PlayersProgressionChasingMoney::weaponDamage},
                          Field{"weaponBulletVelocity", &PlayersProgressionChasingMoney::weaponBulletVelocity},
                          Field{"weaponBulletLifetime", &PlayersProgressionChasingMoney::weaponBulletLifetime},
                          Field{"weaponExplosionRadius", &PlayersProgressionChasingMoney::weaponExplosionRadius},
                          Field{"weaponRagdollImpulse", &PlayersProgressionChasingMoney::weaponRagdollImpulse},
                          Field{"weaponAimingDistance", &PlayersProgressionChasingMoney::weaponAimingDistance}};
    }
};

}  // namespace QModules::GameConfiguration::ConfigLoader
