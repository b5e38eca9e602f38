#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Game/Vehicles/VehicleHitRules.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::physics {
class Rigidbody;
}
namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}

namespace GRVN::Game::Vehicles {

// Hurts the characters its vehicle runs into. On the first step of a contact with a collider
// on one of the character layers whose object (or an ancestor) has a living ICharacterHealth
// no farther than MAX_DISTANCE_TO_DAMAGE_CHARACTERS from the vehicle, the contact's relative
// speed decides by VehicleHitRules: damage dealt with a vehicle's record (kind Unknown, no
// id, the collision flag set, reason RagDoll) and the character knocked into its ragdoll
// through its ICharacterControls. A character is hit once per physics step, however many of
// its colliders the vehicle meets in it. Main thread only.
class VehicleDamageCharacters : public engine::Behaviour {
public:
    static constexpr float MAX_DISTANCE_TO_DAMAGE_CHARACTERS = 3.5f;

    void Configure(float minSpeedToDamage, float minSpeedToRagdoll, float radgollImpulseMultiplier,
                   float damageMultiplier);
    const VehicleHitSettings& Settings() const { return m_settings; }

    // The vehicle's body; kept for the template, the hits do not read it.
    const engine::Ref<engine::physics::Rigidbody>& Body() const { return m_body; }
    void SetBody(engine::Ref<engine::physics::Rigidbody> body) { m_body = std::move(body); }
    // Bits of the layers whose colliders stand for a character's body; all layers by default.
    uint32_t CharacterLayerMask() const { return m_characterLayerMask; }
    void SetCharacterLayerMask(uint32_t mask) { m_characterLayerMask = mask; }

protected:
    void OnCollisionEnter(const engine::physics::Collision& collision) override;

private:
    // Whether `health` was already hit in the step now running; counts it as hit if not.
    bool AlreadyHitThisStep(const engine::Ref<Characters::Health::ICharacterHealth>& health);

    engine::Ref<engine::physics::Rigidbody> m_body;
    VehicleHitSettings m_settings;
    uint32_t m_characterLayerMask = ~0u;
    std::vector<engine::Ref<Characters::Health::ICharacterHealth>> m_hitThisStep;
    double m_hitStepTime = -1.0;
};

}  // namespace GRVN::Game::Vehicles
