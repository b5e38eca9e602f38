/*
 * Computes a hit's outcome from speed, health and settings alone, changing nothing;
 * VehicleDamageCharacters applies it.
 */
#include "Game/Vehicles/VehicleHitRules.h"

namespace GRVN::Game::Vehicles {

VehicleHitOutcome VehicleHitRules::Resolve(float speed, float currentHealth, const VehicleHitSettings& settings) {
    VehicleHitOutcome outcome;
    // With thresholds 5 and 10, damage multiplier 2 and impulse multiplier 3, speed 12 deals 24.
    // Health 20 dies with impulse 36; health 30 survives and ragdolls with impulse 0.
    if (speed >= settings.minSpeedToDamage) {
        outcome.damages = true;
        outcome.damage = speed * settings.damageMultiplier;
        outcome.kills = outcome.damage >= currentHealth;
        outcome.recordImpulse = outcome.kills ? speed * settings.radgollImpulseMultiplier : 0.0f;
        if (outcome.kills) {
            return outcome;
        }
    }
    if (speed >= settings.minSpeedToRagdoll) {
        outcome.ragdolls = true;
        outcome.ragdollImpulse = outcome.damages ? outcome.recordImpulse : speed * settings.radgollImpulseMultiplier;
    }
    return outcome;
}

}  // namespace GRVN::Game::Vehicles
