/*
 * Turns a physics contact into damage and a ragdoll push. OnCollisionEnter narrows the contact
 * down by layer, living health, distance and repeated hits, lets VehicleHitRules decide from the
 * speed and the current health, and then applies the outcome to the character. Configure supplies
 * the thresholds and multipliers; until it runs they are all 0, so a hit deals 0 damage. The list
 * of characters already hit is kept between contacts and starts afresh with each physics step.
 */
#include "Game/Vehicles/VehicleDamageCharacters.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "Game/Characters/Controls/ICharacterControls.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace GRVN::Game::Vehicles {

namespace {

constexpr float MIN_NORMALIZE_LENGTH = 0.00001f;

// A vector too short to have a usable direction gives zero, because dividing by its length could
// produce infinities or NaN.
glm::vec3 SafeNormalize(const glm::vec3& vector) {
    const float length = glm::length(vector);
    return length < MIN_NORMALIZE_LENGTH ? glm::vec3(0.0f) : vector / length;
}

// The nearest active object from `from` up to its root that has a health.
engine::GameObject* CharacterOf(engine::GameObject& from) {
    // Starts at the collider's own object, since the health may sit there or on a parent of a
    // limb. Inactive objects are passed over and the search goes on upwards.
    for (engine::Transform* transform = &from.GetTransform(); transform != nullptr; transform = transform->Parent()) {
        engine::GameObject& object = transform->GetGameObject();
        if (object.ActiveInHierarchy() && object.GetComponent<Characters::Health::ICharacterHealth>()) {
            return &object;
        }
    }
    return nullptr;
}

}  // namespace

void VehicleDamageCharacters::Configure(float minSpeedToDamage, float minSpeedToRagdoll, float radgollImpulseMultiplier,
                                        float damageMultiplier) {
    m_settings = VehicleHitSettings{minSpeedToDamage, minSpeedToRagdoll, radgollImpulseMultiplier, damageMultiplier};
}

// Both a test and a record: calling it uses up the character's one hit for this step.
bool VehicleDamageCharacters::AlreadyHitThisStep(const engine::Ref<Characters::Health::ICharacterHealth>& health) {
    const double step = GetTime().FixedTime();
    // The fixed time identifies the step, and the list is emptied lazily by the first query of a
    // new one. The initial -1 matches no step time from 0 upwards, so the first query also starts
    // clean.
    if (step != m_hitStepTime) {
        m_hitStepTime = step;
        m_hitThisStep.clear();
    }
    if (std::find(m_hitThisStep.begin(), m_hitThisStep.end(), health) != m_hitThisStep.end()) {
        return true;
    }
    m_hitThisStep.push_back(health);
    return false;
}

void VehicleDamageCharacters::OnCollisionEnter(const engine::physics::Collision& collision) {
    using Characters::Health::ICharacterHealth;
    engine::physics::Collider* other = collision.collider.Get();
    // Each layer is one bit of the mask: layer 3 passes when the bit with value 8 is set.
    if (other == nullptr || (m_characterLayerMask & (1u << other->GetGameObject().Layer())) == 0) {
        return;
    }
    engine::GameObject* owner = CharacterOf(other->GetGameObject());
    if (owner == nullptr) {
        return;
    }
    engine::GameObject& character = *owner;
    const engine::Ref<ICharacterHealth> health = character.GetComponent<ICharacterHealth>();
    if (health->IsDead()) {
        return;
    }
    const glm::vec3 vehiclePosition = GetTransform().Position();
    const glm::vec3 characterPosition = character.GetTransform().Position();
    // The distance runs between the two objects' origins, not to the contact point. It is tested
    // first, so a contact that is too far away does not count as the character's hit for this
    // step.
    if (glm::distance(vehiclePosition, characterPosition) > MAX_DISTANCE_TO_DAMAGE_CHARACTERS ||
        AlreadyHitThisStep(health)) {
        return;
    }
    const float speed = glm::length(collision.relativeVelocity);
    // The health is read before any damage is dealt, because the rules compare the damage with it
    // to detect a kill.
    const VehicleHitOutcome outcome = VehicleHitRules::Resolve(speed, health->CurrentValue(), m_settings);
    // Points from the vehicle to the character, so the push goes away from the vehicle. It is zero
    // when both origins coincide.
    const glm::vec3 direction = SafeNormalize(characterPosition - vehiclePosition);
    // Kept before the damage: a death may take the character's components away.
    const engine::Ref<Characters::Controls::ICharacterControls> controls =
        character.GetComponentInParent<Characters::Controls::ICharacterControls>();
    if (outcome.damages) {
        // The record carries whole damage, while the health receives the exact value: 12.7 is
        // recorded as 12 but dealt as 12.7.
        const Characters::Data::ShooterInformation record(
            Characters::Data::CharacterType::Unknown, std::nullopt, direction, outcome.recordImpulse, 0.0f,
            static_cast<int32_t>(std::floor(outcome.damage)), engine::TransformRef(&GetTransform()), true,
            static_cast<int32_t>(GetTime().FrameCount()));
        health->DealDamage(outcome.damage, record, Characters::Health::DeathReason::RagDoll);
    }
    // A kill leaves ragdolls false, so this call is made only for hits that the rules did not
    // count as deadly.
    if (outcome.ragdolls && controls) {
        controls->ApplyImpulseToRagdoll(direction, outcome.ragdollImpulse);
    }
}

}  // namespace GRVN::Game::Vehicles
