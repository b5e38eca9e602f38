/*
 * Turns a character's movement, actions, damage and death into animator parameters, layer weights
 * and ragdoll state. Setters such as SetWeaponType only store goals, which LateUpdate writes to
 * the animator together with the velocity. Dodges and grenade throws share PlayStretchedClip, a
 * coroutine that raises a layer for a given time. Health events arrive through Subscribe while the
 * component is enabled: damage plays a short weight curve, and death detaches the body and picks
 * ragdoll or death clip. Restore puts the body back under the root for another life.
 */
#include "Game/Characters/Animations/CharacterAnimation.h"

#include <algorithm>
#include <cmath>

#include "Game/Characters/Animations/DestroyNotVisibleCharacter.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Utils/Extensions/FloatExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

namespace GRVN::Game::Characters::Animations {

namespace {

constexpr int32_t IDLE_VARIANTS = 3;
constexpr int32_t FIRST_DEATH_VARIANT = 1;
// Added to the first variant it gives the upper bound passed to Range: 1 + 3 = 4.
constexpr int32_t DEATH_VARIANTS = 3;
constexpr const char* DEAD_BODY_SUFFIX = "_Dead";

// Up to full weight within the first quarter, full until the last quarter, back to 0 at the end.
float HitReactionWeight(float progress) {
    // Mirrored around the middle and capped at 1: progress 0.1 and 0.9 both give 0.4, 0.25 gives
    // 1, and 0.5 would give 2 without the cap.
    return std::min(1.0f, 4.0f * (progress < 0.5f ? progress : 1.0f - progress));
}

}  // namespace

CharacterAnimation::CharacterAnimation(CharacterAnimationSettings settings) : m_settings(settings) {}

void CharacterAnimation::Construct(std::shared_ptr<engine::tween::TweenManager> tweenManager) {
    m_tweenManager = std::move(tweenManager);
}

void CharacterAnimation::Awake() {
    m_weaponTypeGoal = static_cast<float>(m_settings.weaponType);
    m_movementTypeGoal = static_cast<float>(m_settings.movementType);
    // Subscribe does nothing until this lookup has found the health.
    m_characterHealth = GetGameObject().GetComponent<Health::ICharacterHealth>();
    // Repeats what the setter did, so the pose at waking replaces one remembered when the body was
    // assigned earlier.
    RememberImpulseBodyPose();
}

void CharacterAnimation::SetRagdollDeathImpulseRigidBody(engine::Ref<engine::physics::Rigidbody> body) {
    m_ragdollDeathImpulseRigidBody = std::move(body);
    RememberImpulseBodyPose();
}

void CharacterAnimation::RememberImpulseBodyPose() {
    if (engine::physics::Rigidbody* body = m_ragdollDeathImpulseRigidBody.Get()) {
        // Kept in local space, so the pose stays valid wherever the character has moved by the
        // time Restore uses it.
        m_impulseBodyDefaultLocalPosition = body->GetTransform().LocalPosition();
        m_impulseBodyDefaultLocalRotation = body->GetTransform().LocalRotation();
    }
}

void CharacterAnimation::OnEnable() {
    Subscribe();
}

void CharacterAnimation::OnDisable() {
    Unsubscribe();
}

void CharacterAnimation::Subscribe() {
    Health::ICharacterHealth* health = m_characterHealth.Get();
    // The flag prevents a second registration, which would handle one death or hit twice.
    if (!health || m_subscribed) {
        return;
    }
    m_subscribed = true;
    health->Died() += engine::MakeDelegate(this, &CharacterAnimation::OnDied);
    if (m_settings.enableDamageTakenAnimation) {
        health->DamageTaken() += engine::MakeDelegate(this, &CharacterAnimation::OnDamageTaken);
    }
}

void CharacterAnimation::Unsubscribe() {
    if (!m_subscribed) {
        return;
    }
    // Cleared even if the health is already gone, so a later enable can subscribe afresh.
    m_subscribed = false;
    if (Health::ICharacterHealth* health = m_characterHealth.Get()) {
        health->Died() -= engine::MakeDelegate(this, &CharacterAnimation::OnDied);
        // Mirrors the condition in Subscribe. The settings must not change this value in between,
        // or a delegate would be left behind or removed without having been added.
        if (m_settings.enableDamageTakenAnimation) {
            health->DamageTaken() -= engine::MakeDelegate(this, &CharacterAnimation::OnDamageTaken);
        }
    }
}

void CharacterAnimation::Init(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                              engine::TransformRef effectsContainer, std::string characterObjectName) {
    m_eventBus = std::move(eventBus);
    m_effectsContainer = std::move(effectsContainer);
    m_characterObjectName = std::move(characterObjectName);
    // Drawn once per Init and then written each LateUpdate, so a character keeps its idle variant
    // instead of flickering between variants.
    m_randomIdle = static_cast<float>(App().GetRandom().Range(0, IDLE_VARIANTS));
}

void CharacterAnimation::Restore() {
    if (engine::animation::Animator* animator = m_animator.Get()) {
        engine::Transform& body = animator->GetTransform();
        // OnDied moves the body out of the root, so after a death it has to be brought back. The
        // local pose is reset right after, which is why the world pose need not be kept.
        if (body.Parent() != &GetTransform()) {
            body.SetParent(&GetTransform(), false);
        }
        body.SetLocalPosition(glm::vec3(0.0f));
        body.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (engine::physics::Rigidbody* impulseBody = m_ragdollDeathImpulseRigidBody.Get()) {
        // The ragdoll simulation may have moved this body away from its place in the skeleton, and
        // resetting the parent body alone would not undo that.
        impulseBody->GetTransform().SetLocalPosition(m_impulseBodyDefaultLocalPosition);
        impulseBody->GetTransform().SetLocalRotation(m_impulseBodyDefaultLocalRotation);
    }
    // Hands the bones back from physics to the animator.
    EnableRagdoll(false);
}

void CharacterAnimation::SetWeaponType(Services::Weapons::Data::WeaponType weaponType) {
    m_settings.weaponType = weaponType;
    m_weaponTypeGoal = static_cast<float>(weaponType);
}

void CharacterAnimation::SetMovementType(MovementType movementType) {
    m_settings.movementType = movementType;
    m_movementTypeGoal = static_cast<float>(movementType);
}

void CharacterAnimation::SetTryingToShoot(bool tryingToShoot, bool interpolate) {
    m_tryingToShootGoal = tryingToShoot ? 1.0f : 0.0f;
    if (!interpolate) {
        // Skips the blend: the weight jumps to its goal at once and LateUpdate then has nothing
        // left to ease.
        m_tryingToShootInterpolation = m_tryingToShootGoal;
    }
}

void CharacterAnimation::ExecuteDodge(float duration) {
    // Runs on by itself; tied to this component.
    engine::Task<> dodge =
        PlayStretchedClip(m_settings.dodgeLayerIndex, DODGE_STATE, DODGE, DODGE_ANIMATION_FRAMES, duration);
}

void CharacterAnimation::ThrowGrenade(float duration) {
    engine::Task<> thrown = PlayStretchedClip(m_settings.grenadeLayerIndex, THROW_GRENADE_STATE, THROW_GRENADE,
                                              THROWN_ANIMATION_FRAMES, duration);
}

engine::Task<> CharacterAnimation::PlayStretchedClip(int32_t layer, uint32_t state, uint32_t trigger, int32_t frames,
                                                     float duration) {
    engine::animation::Animator* animator = m_animator.Get();
    // The negated comparison also rejects NaN. Together with the check for zero and below it
    // protects the division by duration. A clip already in its state is left to finish.
    if (!animator || !(duration > 0.0f) || animator->IsInState(layer, state)) {
        co_return;
    }
    // Clip length over wanted length: 62 frames at 30 per second last about 2.07 s, so a duration
    // of 1 s plays at about 2.07 times normal speed. The speed belongs to the whole animator, so
    // its other layers are stretched as well.
    animator->SetSpeed((static_cast<float>(frames) / CLIP_FRAME_RATE) / duration);
    animator->SetTrigger(trigger);
    animator->SetLayerWeight(layer, 1.0f);
    // The fraction of a millisecond is cut off, not rounded: 0.35f is slightly below 0.35 and
    // waits 349 ms.
    co_await engine::WaitRealMilliseconds(static_cast<int64_t>(std::trunc(static_cast<double>(duration) * 1000.0)));
    // Fetched again because the animator may have been destroyed during the wait; the pointer from
    // before must not be used here.
    if (engine::animation::Animator* current = m_animator.Get()) {
        current->SetLayerWeight(layer, 0.0f);
        current->SetSpeed(1.0f);
    }
}

void CharacterAnimation::CancelThrowingGrenade() {
    engine::animation::Animator* animator = m_animator.Get();
    if (!animator || !animator->IsInState(m_settings.grenadeLayerIndex, THROW_GRENADE_STATE)) {
        return;
    }
    // Only the layer is dropped here. The playback speed stays as it is until the
    // PlayStretchedClip still waiting sets it back to 1.
    animator->SetTrigger(CANCEL_THROWING_GRENADE);
    animator->SetLayerWeight(m_settings.grenadeLayerIndex, 0.0f);
}

void CharacterAnimation::ApplyImpulse(const glm::vec3& shootingVector, float ragdollImpulse) {
    engine::physics::Rigidbody* body = m_ragdollDeathImpulseRigidBody.Get();
    const float length = glm::length(shootingVector);
    // Guards the division below: a shot without a usable direction gives no push, and a NaN length
    // is turned away too.
    if (!body || !(length > MIN_IMPULSE_VECTOR_LENGTH)) {
        return;
    }
    // Only the direction of the vector counts, its length is divided out: (0, 0, 4) with an
    // impulse of 50 pushes with (0, 0, 50).
    body->AddForce(shootingVector / length * ragdollImpulse, engine::physics::ForceMode::Impulse);
}

// Physics and animator would both move the same bones, so exactly one of them is in charge: bodies
// are kinematic while the animator runs and simulated while it is off.
void CharacterAnimation::EnableRagdoll(bool enable) {
    for (const auto& body : m_ragdollRigidbodies) {
        if (engine::physics::Rigidbody* current = body.Get()) {
            current->SetIsKinematic(!enable);
        }
    }
    if (engine::animation::Animator* animator = m_animator.Get()) {
        animator->SetEnabled(!enable);
    }
}

void CharacterAnimation::ApplyBriefcase() {
    engine::animation::Animator* animator = m_animator.Get();
    // The characters' controller keeps the briefcase layer in its carrying state at weight 0, so
    // a character already carries only once the layer also has its full weight.
    const int32_t layer = m_settings.briefcaseLayerIndex;
    if (!animator || (animator->IsInState(layer, BRIEFCASE_CARRIER_STATE) && animator->GetLayerWeight(layer) >= 1.0f)) {
        return;
    }
    animator->SetLayerWeight(layer, 1.0f);
    // Also ends any stretched speed that a dodge or throw has set.
    animator->SetSpeed(1.0f);
}

void CharacterAnimation::LateUpdate() {
    const glm::vec3 velocity = CurrentVelocity();
    // Undoing the root's rotation turns world velocity into sideways (x) and forward (z) parts, so
    // the clips match the way the character faces and not the world axes.
    const glm::vec3 localVelocity = glm::inverse(GetTransform().Rotation()) * velocity;
    const float speed = glm::length(localVelocity);
    // Two thresholds keep the flag from flickering near a single limit. With 0.1 and 0.3, for
    // example, a standing character starts moving above 0.3 and a moving one stops below 0.1; at
    // 0.2 either keeps its state.
    if (m_isMoving && speed < m_settings.minMovementVelocity) {
        m_isMoving = false;
    } else if (!m_isMoving && speed > m_settings.maxMovementVelocity) {
        m_isMoving = true;
    }
    // An interpolation speed of 0 or less switches easing off and the weight follows its goal
    // directly.
    if (m_settings.shootingInterpolationSpeed > 0.0f) {
        m_tryingToShootInterpolation =
            Utils::FloatExtensions::InterpolateToGoal(m_tryingToShootInterpolation, m_tryingToShootGoal,
                                                      m_settings.shootingInterpolationSpeed, GetTime().DeltaTime());
    } else {
        m_tryingToShootInterpolation = m_tryingToShootGoal;
    }
    engine::animation::Animator* animator = m_animator.Get();
    // EnableRagdoll disables the animator, so a ragdoll gets no parameters. The moving flag and
    // shooting weight above are still kept up to date meanwhile.
    if (!animator || !animator->IsActiveAndEnabled()) {
        return;
    }
    animator->SetFloat(MOVEMENT_SPEED, speed);
    // Scaled so that full running speed gives 1: 2.5 with a maximum of 5 becomes 0.5. The maximum
    // must not be 0.
    animator->SetFloat(MOVEMENT_X, localVelocity.x / m_settings.maxRunningVelocity);
    // The animator's second movement axis is forward motion, hence z and not the vertical y.
    animator->SetFloat(MOVEMENT_Y, localVelocity.z / m_settings.maxRunningVelocity);
    animator->SetFloat(WEAPON_TYPE, m_weaponTypeGoal);
    animator->SetFloat(MOVEMENT_TYPE, m_movementTypeGoal);
    animator->SetFloat(RANDOM_IDLE, m_randomIdle);
    animator->SetFloat(SHOOTING, m_tryingToShootInterpolation);
    animator->SetBool(IS_MOVING, m_isMoving);
}

glm::vec3 CharacterAnimation::CurrentVelocity() const {
    if (const engine::physics::CharacterController* controller = m_characterController.Get()) {
        return controller->Velocity();
    }
    return glm::vec3(0.0f);
}

void CharacterAnimation::OnDamageTaken(float, const Data::ShooterInformation&) {
    engine::animation::Animator* animator = m_animator.Get();
    // Hits during a running reaction are ignored, so rapid fire does not restart it again and
    // again.
    if (!animator || animator->IsInState(m_settings.damageTakenLayerIndex, HIT_REACTION_STATE)) {
        return;
    }
    animator->SetTrigger(ON_DAMAGE_TAKEN);
    // An earlier curve may still be running although its state has ended; two tweens would fight
    // over the same layer weight.
    m_onDamageTakenTween.Kill();
    if (!m_tweenManager) {
        return;
    }
    // The callbacks capture a Ref and the layer by value, not this component, so they do not
    // depend on its lifetime and can notice when the animator is gone.
    const engine::Ref<engine::animation::Animator> target = m_animator;
    const int32_t layer = m_settings.damageTakenLayerIndex;
    // Over the 1.15 s the weight reaches 1 after about 0.29 s and starts to fall at about 0.86 s.
    m_onDamageTakenTween = m_tweenManager
                               ->Value(0.0f, 1.0f, DAMAGE_TAKEN_DURATION,
                                       [target, layer](float progress) {
                                           if (engine::animation::Animator* current = target.Get()) {
                                               current->SetLayerWeight(layer, HitReactionWeight(progress));
                                           }
                                       })
                               .SetEase(engine::tween::Ease::Linear)
                               .BindTo(engine::Ref<engine::Component>(target))
                               .OnComplete([target, layer] {
                                   if (engine::animation::Animator* current = target.Get()) {
                                       current->SetLayerWeight(layer, 0.0f);
                                   }
                               });
}

void CharacterAnimation::OnDied(bool autoDestroyWhenDead, const Data::ShooterInformation& shooterInformation) {
    engine::animation::Animator* animator = m_animator.Get();
    // Without an animator there is no body to detach, so the death has no visual effect here.
    if (!animator) {
        return;
    }
    engine::GameObject& body = animator->GetGameObject();
    if (autoDestroyWhenDead) {
        // A character named "Bot" leaves a body named "Bot_Dead".
        body.SetName(GetGameObject().Name() + DEAD_BODY_SUFFIX);
        // The check keeps a body that is restored and dies again from collecting a second
        // component.
        if (!body.GetComponent<DestroyNotVisibleCharacter>()) {
            body.AddComponent<DestroyNotVisibleCharacter>()->Init(m_eventBus, m_characterObjectName);
        }
    }
    // Out of the character, so it stays when the character's object goes; the scene's roots
    // when no effects container was given.
    body.GetTransform().SetParent(m_effectsContainer.Get(), true);
    // False also when the health is gone, which sends the death to the ragdoll branch.
    const bool bulletDeath = m_characterHealth && m_characterHealth->DeathReason() == Health::DeathReason::Bullet;
    // The death clip plays only for a bullet death whose settings do not ask for a ragdoll; other
    // causes always end in the ragdoll.
    if (m_settings.defaultDeathAnimation == DeathAnimation::Ragdoll || !bulletDeath) {
        // Must precede the impulse: physics ignores forces on a kinematic body.
        EnableRagdoll(true);
        ApplyImpulse(shooterInformation.ShootingVector(), shooterInformation.RagdollImpulse());
        return;
    }
    // Chosen before the layer gains weight, so the death layer does not show an outdated variant.
    animator->SetInt(RANDOM_DEATH, App().GetRandom().Range(FIRST_DEATH_VARIANT, FIRST_DEATH_VARIANT + DEATH_VARIANTS));
    if (!m_tweenManager) {
        // Without a tween manager the death layer takes over at once.
        animator->SetLayerWeight(m_settings.deathLayerIndex, 1.0f);
        return;
    }
    // As with the hit reaction, the callback checks the animator through a Ref, since the body can
    // be destroyed while the tween runs.
    const engine::Ref<engine::animation::Animator> target = m_animator;
    const int32_t layer = m_settings.deathLayerIndex;
    m_tweenManager
        ->Value(0.0f, 1.0f, m_settings.deathTransitionDuration,
                [target, layer](float) {
                    if (engine::animation::Animator* current = target.Get()) {
                        current->SetLayerWeight(layer, 1.0f);
                    }
                })
        .SetEase(engine::tween::Ease::Linear)
        .BindTo(engine::Ref<engine::Component>(target));
}

}  // namespace GRVN::Game::Characters::Animations
