#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "Game/Characters/Animations/MovementType.h"
#include "Services/Weapons/Data/WeaponType.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"

namespace engine::physics {
class Rigidbody;
}
namespace QModules::EventsManager {
class IEventBus;
}

namespace GRVN::Game::Characters::Animations {

// Drives a character's body: locomotion, weapon pose, shooting weight, hit reaction, dodge,
// grenade throw, briefcase, ragdoll and death. Main thread only.
class ICharacterAnimation {
public:
    virtual ~ICharacterAnimation() = default;

    // The body part that takes impulses; empty when the template has none.
    virtual engine::Ref<engine::physics::Rigidbody> RagdollImpulseRigidBody() const = 0;
    // `effectsContainer` is where a dead body goes; `characterObjectName` names the body later.
    virtual void Init(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                      engine::TransformRef effectsContainer, std::string characterObjectName) = 0;
    // Puts the body back for a respawn in place, ragdoll off.
    virtual void Restore() = 0;
    virtual void SetWeaponType(Services::Weapons::Data::WeaponType weaponType) = 0;
    virtual void SetMovementType(MovementType movementType) = 0;
    // Without `interpolate` the shooting weight jumps to its goal at once.
    virtual void SetTryingToShoot(bool tryingToShoot, bool interpolate) = 0;
    // Plays the 62-frame clip stretched to `duration` seconds; returns at once.
    virtual void ExecuteDodge(float duration) = 0;
    virtual void ThrowGrenade(float duration) = 0;
    virtual void CancelThrowingGrenade() = 0;
    // An impulse along the normalised vector; a vector of length 1e-5 or less gives none.
    virtual void ApplyImpulse(const glm::vec3& shootingVector, float ragdollImpulse) = 0;
    virtual void EnableRagdoll(bool enable) = 0;
    virtual void ApplyBriefcase() = 0;
};

}  // namespace GRVN::Game::Characters::Animations
