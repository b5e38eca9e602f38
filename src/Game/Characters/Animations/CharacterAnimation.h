#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Animations/CharacterAnimationSettings.h"
#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine::animation {
class Animator;
}
namespace engine::physics {
class CharacterController;
}
namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}

namespace GRVN::Game::Characters::Animations {

// The animation driver on a character's root. The animator sits on the body, a child of the
// root holding the meshes and the ragdoll's bodies. Locomotion is written to the animator in
// LateUpdate, after the frame's other work, so the values set during a frame reach the animator
// at its next evaluation. While enabled it follows the health on the same object: its death
// (ragdoll or death animation; the body leaves the root for the effects container) and, when
// the settings ask, its damage (hit reaction). The tweens it starts (TweenManager, injected)
// are tied to the animator and stop once it is gone; without the manager there are none.
class CharacterAnimation : public engine::di::Injectable<CharacterAnimation, engine::Behaviour>,
                           public ICharacterAnimation {
public:
    // The dodge and throw clips: 62 frames at 30 frames per second.
    static constexpr int32_t DODGE_ANIMATION_FRAMES = 62;
    static constexpr int32_t THROWN_ANIMATION_FRAMES = 62;
    static constexpr float CLIP_FRAME_RATE = 30.0f;
    // Seconds of the hit reaction's weight curve.
    static constexpr float DAMAGE_TAKEN_DURATION = 1.15f;
    // A shooting vector at most this long gives no impulse.
    static constexpr float MIN_IMPULSE_VECTOR_LENGTH = 1e-5f;

    static constexpr uint32_t MOVEMENT_X = engine::animation::AnimatorHash("MovementX");
    static constexpr uint32_t MOVEMENT_Y = engine::animation::AnimatorHash("MovementY");
    static constexpr uint32_t MOVEMENT_SPEED = engine::animation::AnimatorHash("MovementSpeed");
    static constexpr uint32_t RANDOM_IDLE = engine::animation::AnimatorHash("RandomIdle");
    static constexpr uint32_t RANDOM_DEATH = engine::animation::AnimatorHash("RandomDeath");
    static constexpr uint32_t ON_DAMAGE_TAKEN = engine::animation::AnimatorHash("OnDamageTaken");
    static constexpr uint32_t WEAPON_TYPE = engine::animation::AnimatorHash("WeaponType");
    static constexpr uint32_t MOVEMENT_TYPE = engine::animation::AnimatorHash("MovementType");
    static constexpr uint32_t IS_MOVING = engine::animation::AnimatorHash("IsMoving");
    static constexpr uint32_t DODGE = engine::animation::AnimatorHash("Dodge");
    static constexpr uint32_t THROW_GRENADE = engine::animation::AnimatorHash("ThrowGrenade");
    static constexpr uint32_t CANCEL_THROWING_GRENADE = engine::animation::AnimatorHash("CancelThrowingGrenade");
    static constexpr uint32_t SHOOTING = engine::animation::AnimatorHash("Shooting");
    static constexpr uint32_t HIT_REACTION_STATE = engine::animation::AnimatorHash("HitReaction");
    static constexpr uint32_t DODGE_STATE = engine::animation::AnimatorHash("Dodge");
    static constexpr uint32_t THROW_GRENADE_STATE = engine::animation::AnimatorHash("ThrowGrenade");
    static constexpr uint32_t BRIEFCASE_CARRIER_STATE = engine::animation::AnimatorHash("BriefcaseCarrier");

    // Before the component wakes: the weapon and movement goals start from these.
    explicit CharacterAnimation(CharacterAnimationSettings settings = {});

    void Construct(std::shared_ptr<engine::tween::TweenManager> tweenManager);

    const CharacterAnimationSettings& Settings() const { return m_settings; }
    // Set by the template before the object wakes.
    void SetAnimator(engine::Ref<engine::animation::Animator> animator) { m_animator = std::move(animator); }
    const engine::Ref<engine::animation::Animator>& GetAnimator() const { return m_animator; }
    // The source of the locomotion velocity; without it the character stands.
    void SetCharacterController(engine::Ref<engine::physics::CharacterController> controller) {
        m_characterController = std::move(controller);
    }
    void SetRagdollRigidbodies(std::vector<engine::Ref<engine::physics::Rigidbody>> bodies) {
        m_ragdollRigidbodies = std::move(bodies);
    }
    const std::vector<engine::Ref<engine::physics::Rigidbody>>& RagdollRigidbodies() const {
        return m_ragdollRigidbodies;
    }
    // Its local pose now is the default pose that Restore puts it back to.
    void SetRagdollDeathImpulseRigidBody(engine::Ref<engine::physics::Rigidbody> body);

    engine::Ref<engine::physics::Rigidbody> RagdollImpulseRigidBody() const override {
        return m_ragdollDeathImpulseRigidBody;
    }
    void Init(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus, engine::TransformRef effectsContainer,
              std::string characterObjectName) override;
    void Restore() override;
    void SetWeaponType(Services::Weapons::Data::WeaponType weaponType) override;
    void SetMovementType(MovementType movementType) override;
    void SetTryingToShoot(bool tryingToShoot, bool interpolate) override;
    // A duration of 0 or less plays nothing.
    void ExecuteDodge(float duration) override;
    void ThrowGrenade(float duration) override;
    void CancelThrowingGrenade() override;
    void ApplyImpulse(const glm::vec3& shootingVector, float ragdollImpulse) override;
    void EnableRagdoll(bool enable) override;
    // Full weight on the briefcase layer and normal playback speed, unless it carries already.
    void ApplyBriefcase() override;

    bool IsMoving() const { return m_isMoving; }
    float ShootingWeight() const { return m_tryingToShootInterpolation; }
    float RandomIdle() const { return m_randomIdle; }
    const std::string& CharacterObjectName() const { return m_characterObjectName; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnDamageTaken(float damage, const Data::ShooterInformation& shooterInformation);
    void OnDied(bool autoDestroyWhenDead, const Data::ShooterInformation& shooterInformation);
    // The clip of `frames` stretched to `duration` seconds of real time on its own layer.
    engine::Task<> PlayStretchedClip(int32_t layer, uint32_t state, uint32_t trigger, int32_t frames, float duration);
    glm::vec3 CurrentVelocity() const;
    void Subscribe();
    void Unsubscribe();
    void RememberImpulseBodyPose();

    CharacterAnimationSettings m_settings;
    engine::Ref<engine::animation::Animator> m_animator;
    engine::Ref<engine::physics::CharacterController> m_characterController;
    std::vector<engine::Ref<engine::physics::Rigidbody>> m_ragdollRigidbodies;
    engine::Ref<engine::physics::Rigidbody> m_ragdollDeathImpulseRigidBody;
    std::shared_ptr<engine::tween::TweenManager> m_tweenManager;

    engine::Ref<Health::ICharacterHealth> m_characterHealth;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    engine::TransformRef m_effectsContainer;
    std::string m_characterObjectName;
    bool m_isMoving = false;
    engine::tween::Tween m_onDamageTakenTween;
    glm::vec3 m_impulseBodyDefaultLocalPosition{0.0f};
    glm::quat m_impulseBodyDefaultLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float m_tryingToShootGoal = 0.0f;
    float m_tryingToShootInterpolation = 0.0f;
    float m_weaponTypeGoal = 0.0f;
    float m_movementTypeGoal = 0.0f;
    float m_randomIdle = 0.0f;
    bool m_subscribed = false;
};

}  // namespace GRVN::Game::Characters::Animations
