/*
 * Holds the global tuning numbers, ids and flags of a match as plain public data, with a
 * compile-time table that ties each of them to a JSON key. Fields() returns that table as pairs of
 * key and pointer-to-member, so code that walks it can reach the values of a Settings object
 * without naming its members. The inherited id comes first and the others follow in the order of
 * their declaration. Numbers, flags and enums have initial values, so an object that nothing has
 * filled reads as zeros, false and None. A new setting needs two edits, the member and its entry
 * in Fields(), because a member without an entry stays outside the table.
 */
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "QModules/GameConfiguration/ConfigLoader/ABaseConfigClass.h"
#include "Services/Vibrations/VibrationType.h"
#include "engine/json/Field.h"
#include "engine/json/GlmJson.h"

namespace QModules::GameConfiguration::ConfigLoader {

// One row of the "settings" tab; only the row "main" is read: the global tuning values.
class Settings : public ABaseConfigClass {
public:
    // Respawn timing.
    float secondsDelayToShowRespawn = 0.0f;
    // Stored apart from the delay above: neither value is derived from the other, so tuning one
    // leaves the other as it was.
    float secondsToRespawnPlayer = 0.0f;

    // Street civilians.
    int32_t civiliansHealth = 0;
    // Distances are floats and their keys name no unit, unlike the keys that end in Seconds.
    // Compare a new value with the existing ones in the data before changing the scale.
    float civiliansShotPanicDistance = 0.0f;
    float civiliansFarAwayDistance = 0.0f;
    // The far-away distance and its seconds form a pair that returns under the police and guard
    // prefixes. Each group has its own two keys, so changing the civilians' pair does not touch
    // the others.
    float civiliansFarAwaySeconds = 0.0f;
    float civiliansWalkingSpeed = 0.0f;
    float civiliansRunningSpeed = 0.0f;
    float civiliansRespawnSeconds = 0.0f;
    float civiliansRespawnMinDistanceFromPlayer = 0.0f;

    // Police defaults, kept in the file; the street police read the rows of the police tab instead.
    int32_t policeHealth = 0;
    // Shot detection and shooting are two separate ranges of the same type. Swapping their
    // pointers in Fields() would still compile and would load each value into the other.
    float policeShotDetectionDistance = 0.0f;
    float policeShootingDistance = 0.0f;
    float policeFarAwayDistance = 0.0f;
    float policeFarAwaySeconds = 0.0f;
    float policeWalkingSpeed = 0.0f;
    float policeRunningSpeed = 0.0f;
    // Has no initializer because std::string constructs itself empty. The numbers around it need
    // their explicit zeros: without them, a default-initialized object would hold indeterminate
    // values.
    std::string policeWeaponId;
    float policeAimingAngleToShoot = 0.0f;
    float policeRespawnSeconds = 0.0f;
    float policeRespawnMinDistanceFromPlayer = 0.0f;

    // Bot players.
    int32_t playerBotHealth = 0;
    float playerBotShootingDistance = 0.0f;
    float playerBotShotDetectionDistance = 0.0f;
    float playerBotRunningSpeed = 0.0f;
    float playerBotAngularSpeed = 0.0f;
    // Lower end of a pair of speed factors, with the upper end in the next member. As a factor, 1
    // leaves a speed unchanged and the initial 0 cancels it: a speed of 4 becomes 6 with 1.5, and
    // 0 with 0. Keep the lower end at or below the upper one when editing the data.
    float playerBotMinMultiplierSpeedEscapingFromDamage = 0.0f;
    float playerBotMaxMultiplierSpeedEscapingFromDamage = 0.0f;
    float playerBotMultiplierExplosionRadiusToEscape = 0.0f;
    // Lower end of a second pair, this time a duration in seconds. It is independent of the speed
    // factors above, so how long and how fast can be tuned apart.
    float playerBotMinSecondsToEscapeFromDamage = 0.0f;
    float playerBotMaxSecondsToEscapeFromDamage = 0.0f;
    std::string playerBotWeaponId;
    float playerBotAimingAngleToShoot = 0.0f;
    // The type does not fix the scale of a percentage: half could be written as 50 or as 0.5.
    // Check the code that compares this value, and keep this member and the next on the same
    // scale.
    float playerBotHealthPercentToPickUpMedkit = 0.0f;
    float playerBotHealthPercentToPrioritizeMedkit = 0.0f;
    // First of three weights, for distance, health and damage. They are separate floats and their
    // declarations impose no common total, so raising one does not lower the other two.
    float playerBotSwitchDamagingTargetWeightDistance = 0.0f;
    float playerBotSwitchDamagingTargetWeightHealth = 0.0f;
    float playerBotSwitchDamagingTargetWeightDamage = 0.0f;

    // Match HUD and haptics.
    float battleLogItemSecondsLifeTime = 0.0f;
    // Each event has its own vibration, so one can be silenced without the rest. None is the
    // starting value, which keeps an unfilled object from naming a real vibration. The type is
    // written with its full GRVN path because this class lives under QModules, where the short
    // name would not resolve.
    GRVN::Services::Vibrations::VibrationType hapticReceivingDamage = GRVN::Services::Vibrations::VibrationType::None;
    GRVN::Services::Vibrations::VibrationType hapticShooting = GRVN::Services::Vibrations::VibrationType::None;
    GRVN::Services::Vibrations::VibrationType hapticKillOpponent = GRVN::Services::Vibrations::VibrationType::None;
    GRVN::Services::Vibrations::VibrationType hapticReloading = GRVN::Services::Vibrations::VibrationType::None;
    GRVN::Services::Vibrations::VibrationType hapticBattleLogEntry = GRVN::Services::Vibrations::VibrationType::None;
    GRVN::Services::Vibrations::VibrationType hapticDying = GRVN::Services::Vibrations::VibrationType::None;

    // The local player.
    int32_t playersHealth = 0;
    // Names a weapon by its text id instead of holding the weapon's numbers, so the id has to be
    // looked up before use. Renaming a weapon's row means changing the ids that refer to it as
    // well.
    std::string playersDefaultWeaponId;
    float playerDodgeCooldown = 0.0f;
    float playerDodgeSpeed = 0.0f;
    // Speed and distance are both stored, but no duration is. At a constant speed of 6, a distance
    // of 3 takes 0.5 seconds, so changing either value also changes how long the movement lasts.
    float playerDodgeDistance = 0.0f;
    float playerRunningSpeed = 0.0f;
    // Forward, backward and sideways movement have a factor each, kept apart from the running
    // speed. With a speed of 5, a factor of 0.8 gives 4 and a factor of 1 gives 5. The initial 0
    // would give no movement in that direction.
    float playerForwardSpeedMultiplier = 0.0f;
    float playerBackwardSpeedMultiplier = 0.0f;
    float playerSideSpeedMultiplier = 0.0f;
    float playerAimingAngleToAutoshoot = 0.0f;
    float crateCollectDistance = 0.0f;

    // Crates and dropped weapons.
    std::string crateMedkitModel;
    // A whole number, unlike the float playerDodgeCooldown. A value such as 2.5 cannot be
    // represented in it, so finer steps would need a change of the member's type.
    int32_t crateMedkitCollectCooldown = 0;
    float dropWeaponDistance = 0.0f;
    // The data decides how many directions there are, and an object that has not been filled has
    // none. Code that picks one by index must check for an empty list first, since a remainder by
    // a size of 0 is undefined. The glm::vec3 elements are the reason for the GlmJson.h include.
    std::vector<glm::vec3> dropWeaponDirections;
    bool dropWeaponDisappear = false;

    // Vehicles.
    float vehiclesSpeed = 0.0f;
    float vehiclesAcceleration = 0.0f;
    float vehiclesBrakeForce = 0.0f;
    float vehiclesCurveRadius = 0.0f;
    float vehiclesCurveStep = 0.0f;
    // Damage and ragdoll have separate speed thresholds. With 3 here and 8 in the next member, a
    // speed of 5 passes the first and not the second, so the order of the two values decides which
    // effect can occur alone.
    float vehiclesMinSpeedToDamage = 0.0f;
    float vehiclesMinSpeedToRagdoll = 0.0f;
    // The member and its key in Fields() share this spelling. The string is what has to match the
    // data, so renaming the member alone is harmless to loading, while changing the string also
    // requires changing the key in the data.
    float vehiclesRadgollImpulseMultiplier = 0.0f;
    float vehiclesDamageMultiplier = 0.0f;

    // HUD.
    bool autoShootButtonEnabled = false;
    // Independent of autoShootButtonEnabled: the two flags allow four combinations, including
    // auto-shoot on by default with the button disabled.
    bool autoShootEnabledByDefault = false;

    // Briefcase carriers and guards.
    float carrierWaveDelay = 0.0f;
    int32_t carrierHealth = 0;
    float carrierWalkingSpeed = 0.0f;
    float carrierRunningSpeed = 0.0f;
    float carrierAngularSpeed = 0.0f;
    // Carriers and guards have keys ending in EscapingFromGrenade, while the bots' matching keys
    // end in EscapingFromDamage. Entries copied from one group to the other need the ending
    // changed as well as the prefix.
    float carrierMinMultiplierSpeedEscapingFromGrenade = 0.0f;
    float carrierMaxMultiplierSpeedEscapingFromGrenade = 0.0f;
    float carrierMultiplierExplosionRadiusToEscape = 0.0f;
    float carrierFreezeDistance = 0.0f;
    // The key says Time and not Seconds, so the unit is not part of the name as it is for
    // carrier-independent settings such as secondsToRespawnPlayer.
    float carrierFreezeTime = 0.0f;
    int32_t guardHealth = 0;
    std::string guardWeaponId;
    float guardRunningSpeed = 0.0f;
    float guardAngularSpeed = 0.0f;
    float guardMinMultiplierSpeedEscapingFromGrenade = 0.0f;
    float guardMaxMultiplierSpeedEscapingFromGrenade = 0.0f;
    float guardMultiplierExplosionRadiusToEscape = 0.0f;
    float guardAimingAngleToShoot = 0.0f;
    // The guard distances are measured from two different origins: this one,
    // guardMaxDistanceFromCarrier and guardMaxTriggerDistanceFromCarrier from the carrier, and
    // guardTriggerDistanceFromEnemy from the enemy. Values with different origins cannot be
    // compared directly.
    float guardSpawnDistanceFromCarrier = 0.0f;
    float guardMaxDistanceFromCarrier = 0.0f;
    float guardTriggerDistanceFromEnemy = 0.0f;
    // Differs by one word from guardMaxDistanceFromCarrier and has the same type, so the compiler
    // will not notice one used in place of the other.
    float guardMaxTriggerDistanceFromCarrier = 0.0f;
    float guardShootingDistance = 0.0f;
    float guardFarAwayDistance = 0.0f;
    float guardFarAwaySeconds = 0.0f;

    // Spawn points, markers and map progress.
    float spawnPointsWarningDistanceRadius = 0.0f;
    float spawnPointsEnemyPenalty = 0.0f;
    int32_t policeLevelToShowPlayerMarkers = 0;
    // This member and the next two differ by a single letter and share a type. A mixed-up pair in
    // Fields() would compile and silently exchange their values, so check key against pointer when
    // editing them.
    float mapProgressKA = 0.0f;
    float mapProgressKB = 0.0f;
    float mapProgressKC = 0.0f;

    // The override keyword makes the build fail if the base's virtual changes its signature. Since
    // the function is virtual, a call through an ABaseConfigClass reference reaches this class's
    // version.
    void OnAfterDeserialize() override;

    // Static, because the table describes the class and not one object: each pointer-to-member is
    // combined with an object later, as in settings.*pointer. The return type is deduced from the
    // body, so the body must stay in the header, where code that uses the table can see it.
    static constexpr auto Fields() {
        using engine::json::Field;
        // A tuple and not an array, because the entries point to members of different types, such
        // as float, std::string and bool, and so differ in type themselves. The pointer for id
        // refers to a member inherited from the base, and its type names the class that declares
        // it. Code that takes the entries must therefore accept a pointer to a base member too.
        return std::tuple{
            Field{"id", &Settings::id},
            Field{"secondsDelayToShowRespawn", &Settings::secondsDelayToShowRespawn},
            Field{"secondsToRespawnPlayer", &Settings::secondsToRespawnPlayer},
            Field{"civiliansHealth", &Settings::civiliansHealth},
            Field{"civiliansShotPanicDistance", &Settings::civiliansShotPanicDistance},
            Field{"civiliansFarAwayDistance", &Settings::civiliansFarAwayDistance},
            Field{"civiliansFarAwaySeconds", &Settings::civiliansFarAwaySeconds},
            Field{"civiliansWalkingSpeed", &Settings::civiliansWalkingSpeed},
            Field{"civiliansRunningSpeed", &Settings::civiliansRunningSpeed},
            Field{"civiliansRespawnSeconds", &Settings::civiliansRespawnSeconds},
            Field{"civiliansRespawnMinDistanceFromPlayer", &Settings::civiliansRespawnMinDistanceFromPlayer},
            Field{"policeHealth", &Settings::policeHealth},
            Field{"policeShotDetectionDistance", &Settings::policeShotDetectionDistance},
            Field{"policeShootingDistance", &Settings::policeShootingDistance},
            Field{"policeFarAwayDistance", &Settings::policeFarAwayDistance},
            Field{"policeFarAwaySeconds", &Settings::policeFarAwaySeconds},
            Field{"policeWalkingSpeed", &Settings::policeWalkingSpeed},
            Field{"policeRunningSpeed", &Settings::policeRunningSpeed},
            Field{"policeWeaponId", &Settings::policeWeaponId},
            Field{"policeAimingAngleToShoot", &Settings::policeAimingAngleToShoot},
            Field{"policeRespawnSeconds", &Settings::policeRespawnSeconds},
            Field{"policeRespawnMinDistanceFromPlayer", &Settings::policeRespawnMinDistanceFromPlayer},
            Field{"playerBotHealth", &Settings::playerBotHealth},
            Field{"playerBotShootingDistance", &Settings::playerBotShootingDistance},
            Field{"playerBotShotDetectionDistance", &Settings::playerBotShotDetectionDistance},
            Field{"playerBotRunningSpeed", &Settings::playerBotRunningSpeed},
            Field{"playerBotAngularSpeed", &Settings::playerBotAngularSpeed},
            Field{"playerBotMinMultiplierSpeedEscapingFromDamage",
                  &Settings::playerBotMinMultiplierSpeedEscapingFromDamage},
            Field{"playerBotMaxMultiplierSpeedEscapingFromDamage",
                  &Settings::playerBotMaxMultiplierSpeedEscapingFromDamage},
            Field{"playerBotMultiplierExplosionRadiusToEscape", &Settings::playerBotMultiplierExplosionRadiusToEscape},
            Field{"playerBotMinSecondsToEscapeFromDamage", &Settings::playerBotMinSecondsToEscapeFromDamage},
            Field{"playerBotMaxSecondsToEscapeFromDamage", &Settings::playerBotMaxSecondsToEscapeFromDamage},
            Field{"playerBotWeaponId", &Settings::playerBotWeaponId},
            Field{"playerBotAimingAngleToShoot", &Settings::playerBotAimingAngleToShoot},
            Field{"playerBotHealthPercentToPickUpMedkit", &Settings::playerBotHealthPercentToPickUpMedkit},
            Field{"playerBotHealthPercentToPrioritizeMedkit", &Settings::playerBotHealthPercentToPrioritizeMedkit},
            Field{"playerBotSwitchDamagingTargetWeightDistance",
                  &Settings::playerBotSwitchDamagingTargetWeightDistance},
            Field{"playerBotSwitchDamagingTargetWeightHealth", &Settings::playerBotSwitchDamagingTargetWeightHealth},
            Field{"playerBotSwitchDamagingTargetWeightDamage", &Settings::playerBotSwitchDamagingTargetWeightDamage},
            Field{"battleLogItemSecondsLifeTime", &Settings::battleLogItemSecondsLifeTime},
            Field{"hapticReceivingDamage", &Settings::hapticReceivingDamage},
            Field{"hapticShooting", &Settings::hapticShooting},
            Field{"hapticKillOpponent", &Settings::hapticKillOpponent},
            Field{"hapticReloading", &Settings::hapticReloading},
            Field{"hapticBattleLogEntry", &Settings::hapticBattleLogEntry},
            Field{"hapticDying", &Settings::hapticDying},
            Field{"playersHealth", &Settings::playersHealth},
            Field{"playersDefaultWeaponId", &Settings::playersDefaultWeaponId},
            Field{"playerDodgeCooldown", &Settings::playerDodgeCooldown},
            Field{"playerDodgeSpeed", &Settings::playerDodgeSpeed},
            Field{"playerDodgeDistance", &Settings::playerDodgeDistance},
            Field{"playerRunningSpeed", &Settings::playerRunningSpeed},
            Field{"playerForwardSpeedMultiplier", &Settings::playerForwardSpeedMultiplier},
            Field{"playerBackwardSpeedMultiplier", &Settings::playerBackwardSpeedMultiplier},
            Field{"playerSideSpeedMultiplier", &Settings::playerSideSpeedMultiplier},
            Field{"playerAimingAngleToAutoshoot", &Settings::playerAimingAngleToAutoshoot},
            Field{"crateCollectDistance", &Settings::crateCollectDistance},
            Field{"crateMedkitModel", &Settings::crateMedkitModel},
            Field{"crateMedkitCollectCooldown", &Settings::crateMedkitCollectCooldown},
            Field{"dropWeaponDistance", &Settings::dropWeaponDistance},
            Field{"dropWeaponDirections", &Settings::dropWeaponDirections},
            Field{"dropWeaponDisappear", &Settings::dropWeaponDisappear},
            Field{"vehiclesSpeed", &Settings::vehiclesSpeed},
            Field{"vehiclesAcceleration", &Settings::vehiclesAcceleration},
            Field{"vehiclesBrakeForce", &Settings::vehiclesBrakeForce},
            Field{"vehiclesCurveRadius", &Settings::vehiclesCurveRadius},
            Field{"vehiclesCurveStep", &Settings::vehiclesCurveStep},
            Field{"vehiclesMinSpeedToDamage", &Settings::vehiclesMinSpeedToDamage},
            Field{"vehiclesMinSpeedToRagdoll", &Settings::vehiclesMinSpeedToRagdoll},
            Field{"vehiclesRadgollImpulseMultiplier", &Settings::vehiclesRadgollImpulseMultiplier},
            Field{"vehiclesDamageMultiplier", &Settings::vehiclesDamageMultiplier},
            Field{"autoShootButtonEnabled", &Settings::autoShootButtonEnabled},
            Field{"autoShootEnabledByDefault", &Settings::autoShootEnabledByDefault},
            Field{"carrierWaveDelay", &Settings::carrierWaveDelay},
            Field{"carrierHealth", &Settings::carrierHealth},
            Field{"carrierWalkingSpeed", &Settings::carrierWalkingSpeed},
            Field{"carrierRunningSpeed", &Settings::carrierRunningSpeed},
            Field{"carrierAngularSpeed", &Settings::carrierAngularSpeed},
            Field{"carrierMinMultiplierSpeedEscapingFromGrenade",
                  &Settings::carrierMinMultiplierSpeedEscapingFromGrenade},
            Field{"carrierMaxMultiplierSpeedEscapingFromGrenade",
                  &Settings::carrierMaxMultiplierSpeedEscapingFromGrenade},
            Field{"carrierMultiplierExplosionRadiusToEscape", &Settings::carrierMultiplierExplosionRadiusToEscape},
            Field{"carrierFreezeDistance", &Settings::carrierFreezeDistance},
            Field{"carrierFreezeTime", &Settings::carrierFreezeTime},
            Field{"guardHealth", &Settings::guardHealth},
            Field{"guardWeaponId", &Settings::guardWeaponId},
            Field{"guardRunningSpeed", &Settings::guardRunningSpeed},
            Field{"guardAngularSpeed", &Settings::guardAngularSpeed},
            Field{"guardMinMultiplierSpeedEscapingFromGrenade", &Settings::guardMinMultiplierSpeedEscapingFromGrenade},
            Field{"guardMaxMultiplierSpeedEscapingFromGrenade", &Settings::guardMaxMultiplierSpeedEscapingFromGrenade},
            Field{"guardMultiplierExplosionRadiusToEscape", &Settings::guardMultiplierExplosionRadiusToEscape},
            Field{"guardAimingAngleToShoot", &Settings::guardAimingAngleToShoot},
            Field{"guardSpawnDistanceFromCarrier", &Settings::guardSpawnDistanceFromCarrier},
            Field{"guardMaxDistanceFromCarrier", &Settings::guardMaxDistanceFromCarrier},
            Field{"guardTriggerDistanceFromEnemy", &Settings::guardTriggerDistanceFromEnemy},
            Field{"guardMaxTriggerDistanceFromCarrier", &Settings::guardMaxTriggerDistanceFromCarrier},
            Field{"guardShootingDistance", &Settings::guardShootingDistance},
            Field{"guardFarAwayDistance", &Settings::guardFarAwayDistance},
            Field{"guardFarAwaySeconds", &Settings::guardFarAwaySeconds},
            Field{"spawnPointsWarningDistanceRadius", &Settings::spawnPointsWarningDistanceRadius},
            Field{"spawnPointsEnemyPenalty", &Settings::spawnPointsEnemyPenalty},
            Field{"policeLevelToShowPlayerMarkers", &Settings::policeLevelToShowPlayerMarkers},
            Field{"mapProgressKA", &Settings::mapProgressKA},
            Field{"mapProgressKB", &Settings::mapProgressKB},
            Field{"mapProgressKC", &Settings::mapProgressKC}};
    }
};

}  // namespace QModules::GameConfiguration::ConfigLoader
