/*
 * Runs a character's knock into ragdoll as one coroutine per request and hands out its cached
 * animation and its frame gate. Overlapping knocks share a pending count, the ragdoll flag and the
 * offset from body to root: the request that finds the count at zero enters, the one that brings
 * it back to zero gets the character up. Restore and OnDestroy stop running requests through the
 * generation and the destroyed flag.
 */
#include "Game/Characters/Controls/CharacterControls.h"

#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace GRVN::Game::Characters::Controls {

void CharacterControls::ApplyImpulseToRagdoll(const glm::vec3& impulseDirection, float ragdollImpulse) {
    // Runs on by itself; tied to this component, so it never resumes once the character is gone.
    engine::Task<> knock = RunKnock(impulseDirection, ragdollImpulse);
}

// The flag, not the reference, marks the lookup as done, so a missing animation is not searched
// for again and one added later is not found.
engine::Ref<Animations::ICharacterAnimation> CharacterControls::CharacterAnimation() {
    if (!m_characterAnimationLookedUp) {
        m_characterAnimationLookedUp = true;
        m_characterAnimation = GetGameObject().GetComponent<Animations::ICharacterAnimation>();
    }
    return m_characterAnimation;
}

const std::shared_ptr<UpdateExecutionHandler>& CharacterControls::UpdateExecutionHandler() {
    if (!m_updateExecutionHandler) {
        const int32_t frequency = FrameFrequencyToUpdate();
        // With a frequency of 5, a count of 7 gives slot 2, so the gate opens on frames 2, 7, 12
        // and so on.
        m_currentInstanceCounter = InstanceCounter() % frequency;
        SetInstanceCounter(InstanceCounter() + 1);
        // Time belongs to the application, which outlives every scene object.
        const engine::Time* time = &GetTime();
        const int32_t slot = m_currentInstanceCounter;
        m_updateExecutionHandler = std::make_shared<Controls::UpdateExecutionHandler>(
            [time, frequency, slot] { return time->FrameCount() % frequency == slot; });
    }
    return m_updateExecutionHandler;
}

void CharacterControls::Restore() {
    m_ragdollEnabled = false;
    m_runOverRequestsPendingToResolve = 0;
    ++m_knockGeneration;
}

void CharacterControls::OnDestroy() {
    m_destroyed = true;
}

engine::Task<> CharacterControls::RunKnock(glm::vec3 impulseDirection, float ragdollImpulse) {
    // A request from before Restore must not lower the count that newer requests have built up
    // since.
    const uint64_t generation = m_knockGeneration;
    const bool entering = m_runOverRequestsPendingToResolve++ == 0;
    engine::Ref<Animations::ICharacterAnimation> animation = CharacterAnimation();
    if (entering && !m_ragdollEnabled) {
        m_ragdollEnabled = true;
        m_rigidBodyOffsetPosition = GetTransform().Position();
        if (Animations::ICharacterAnimation* current = animation.Get()) {
            // Root minus body: a root at height 0 and a body at height 1 give -1, which later puts
            // the root 1 below wherever the body lies.
            if (engine::physics::Rigidbody* body = current->RagdollImpulseRigidBody().Get()) {
                m_rigidBodyOffsetPosition -= body->GetTransform().Position();
            }
            current->EnableRagdoll(true);
        }
        EnterRagdollState();
    }
    if (Animations::ICharacterAnimation* current = animation.Get()) {
        current->ApplyImpulse(impulseDirection, ragdollImpulse);
    }
    float timer = 0.0f;
    while (IsCurrentKnock(generation)) {
        // The timer starts at 0, so each request waits at least one frame. Without a body the
        // speed reads 0 and time alone decides.
        if (ImpulseBodySpeed() <= VELOCITY_TO_CONSIDER_STATIC && timer >= MINIMUM_TIME_IN_RAGDOLL) {
            // Of two overlapping knocks the first to finish lowers the count from 2 to 1 and
            // leaves the ragdoll on.
            if (--m_runOverRequestsPendingToResolve > 0) {
                co_return;
            }
            m_ragdollEnabled = false;
            // A character that died meanwhile lies as its death left it.
            if (IsCharacterDead()) {
                co_return;
            }
            if (Animations::ICharacterAnimation* current = animation.Get()) {
                current->EnableRagdoll(false);
                if (engine::physics::Rigidbody* body = current->RagdollImpulseRigidBody().Get()) {
                    GetTransform().SetPosition(body->GetTransform().Position() + m_rigidBodyOffsetPosition);
                }
            }
            ExitRagdollState();
            co_return;
        }
        co_await engine::NextFrame();
        // Restore may have run during the wait, so this is asked again before the subclass hook.
        if (!IsCurrentKnock(generation)) {
            co_return;
        }
        if (entering) {
            UpdateRagdollState();
        }
        timer += GetTime().DeltaTime();
    }
}

float CharacterControls::ImpulseBodySpeed() {
    Animations::ICharacterAnimation* animation = CharacterAnimation().Get();
    engine::physics::Rigidbody* body = animation ? animation->RagdollImpulseRigidBody().Get() : nullptr;
    return body ? glm::length(body->Velocity()) : 0.0f;
}

// A character without a health component counts as alive.
bool CharacterControls::IsCharacterDead() const {
    const engine::Ref<Health::ICharacterHealth> health = GetGameObject().GetComponent<Health::ICharacterHealth>();
    return health && health->IsDead();
}

}  // namespace GRVN::Game::Characters::Controls
