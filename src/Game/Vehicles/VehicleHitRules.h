#pragma once

namespace GRVN::Game::Vehicles {

// The thresholds and multipliers of a vehicle's hits on characters, from the settings.
struct VehicleHitSettings {
    float minSpeedToDamage = 0.0f;
    float minSpeedToRagdoll = 0.0f;
    float radgollImpulseMultiplier = 0.0f;
    float damageMultiplier = 0.0f;
};

// What one hit does to a living character.
struct VehicleHitOutcome {
    bool damages = false;
    // speed x the damage multiplier, dealt as it is (not rounded).
    float damage = 0.0f;
    // The damage reaches the character's health: it dies, and its death carries the impulse.
    bool kills = false;
    // The ragdoll impulse the damage record carries: speed x the impulse multiplier on a kill,
    // else 0.
    float recordImpulse = 0.0f;
    bool ragdolls = false;
    // Speed x the impulse multiplier for a hit that did no damage; a damaging hit that does not
    // kill knocks the character down with the record's impulse, 0.
    float ragdollImpulse = 0.0f;
};

// The hit rules: at or above the damage speed the hit deals speed x multiplier, and a hit
// that reaches the character's health ends there (no ragdoll call: the death takes the
// impulse). At or above the ragdoll speed a hit that did not kill knocks the character down.
class VehicleHitRules {
public:
    static VehicleHitOutcome Resolve(float speed, float currentHealth, const VehicleHitSettings& settings);
};

}  // namespace GRVN::Game::Vehicles
