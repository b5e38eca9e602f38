/*
 * Holds the police settings for one level as plain members, together with a compile-time table
 * from JSON keys to those members. The row refers to its weapon by id only, so finding the weapon
 * itself is left to the code that uses the row.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "QModules/GameConfiguration/ConfigLoader/ABaseConfigClass.h"
#include "engine/json/Field.h"

namespace QModules::GameConfiguration::ConfigLoader {

// One row of the "police" tab: the street police at one police level.
class Police : public ABaseConfigClass {
public:
    // The police level is a field of its own, separate from the inherited row id, so a row's id or
    // position need not equal its level.
    int32_t level = 0;
    int32_t health = 0;
    std::string weaponId;
    float aggressionRadius = 0.0f;
    float shotDetectionDistance = 0.0f;
    float shootingDistance = 0.0f;
    float farAwayDistance = 0.0f;
    // This and respawnSeconds are plain float seconds, not the Duration type that some other
    // configuration rows use.
    float farAwaySeconds = 0.0f;
    float walkingSpeed = 0.0f;
    float runningSpeed = 0.0f;
    float aimingAngleToShoot = 0.0f;
    float respawnSeconds = 0.0f;
    float respawnMinDistanceFromPlayer = 0.0f;

    void OnAfterDeserialize() override;

    // An entry pairs a key with a member by pointer, so the order of entries need not follow the
    // order of declaration.
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"id", &Police::id},
                          Field{"level", &Police::level},
                          Field{"health", &Police::health},
                          Field{"weaponId", &Police::weaponId},
                          Field{"aggressionRadius", &Police::aggressionRadius},
                          Field{"shotDetectionDistance", &Police::shotDetectionDistance},
                          Field{"shootingDistance", &Police::shootingDistance},
                          Field{"farAwayDistance", &Police::farAwayDistance},
                          Field{"farAwaySeconds", &Police::farAwaySeconds},
                          Field{"walkingSpeed", &Police::walkingSpeed},
                          Field{"runningSpeed", &Police::runningSpeed},
                          Field{"aimingAngleToShoot", &Police::aimingAngleToShoot},
                          Field{"respawnSeconds", &Police::respawnSeconds},
                          Field{"respawnMinDistanceFromPlayer", &Police::respawnMinDistanceFromPlayer}};
    }
};

}  // namespace QModules::GameConfiguration::ConfigLoader
