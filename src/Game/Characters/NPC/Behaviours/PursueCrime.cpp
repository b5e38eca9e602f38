/*
 * Chases one target and shoots at it. StartPursuing chooses the target; on permitted updates Chase
 * either moves the agent closer or, once the target is in range and visible, stops, turns and
 * attacks. On the updates in between, only the turn that Chase began goes on, which keeps it
 * smooth. The chase ends through StopPursuing, or through GiveUp when the target is dead, gone or
 * far away for too long. Setup must supply the update handler before Chase can run.
 */
#include "Game/Characters/NPC/Behaviours/PursueCrime.h"

#include <glm/geometric.hpp>
#include <optional>
#include <utility>

#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Attacks/IRangedAttack.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/NPC/Behaviours/BotsBehaviour.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"

namespace GRVN::Game::Characters::NPC::Behaviours {

void PursueCrime::Construct(std::shared_ptr<engine::physics::PhysicsWorld> physics) {
    m_physics = std::move(physics);
}

void PursueCrime::Setup(std::shared_ptr<Controls::UpdateExecutionHandler> updateExecutionHandler,
                        Data::CharacterType characterType, float runningSpeed, float shootingDistance,
                        float farAwayDistance, float farAwaySeconds, float aimingAngleToShoot) {
    m_updateExecutionHandler = std::move(updateExecutionHandler);
    m_characterType = characterType;
    m_runningSpeed = runningSpeed;
    m_shootingDistance = shootingDistance;
    m_farAwayDistance = farAwayDistance;
    m_farAwaySeconds = farAwaySeconds;
    m_aimingAngleToShoot = aimingAngleToShoot;
}

void PursueCrime::Awake() {
    engine::GameObject& object = GetGameObject();
    if (!m_agent) {
        m_agent = object.GetComponent<engine::navigation::NavMeshAgent>();
    }
    // Either component may be absent; each use checks for it.
    m_rangedAttack = object.GetComponent<Attacks::IRangedAttack>();
    m_animation = object.GetComponent<Animations::ICharacterAnimation>();
}

// Speed and weapon are set before the target is looked at, so they change even when the target is
// null or turned down.
void PursueCrime::StartPursuing(engine::TransformRef something, Services::Weapons::Data::WeaponType weaponType) {
    if (engine::navigation::NavMeshAgent* agent = m_agent.Get()) {
        agent->SetSpeed(m_runningSpeed);
    }
    if (Animations::ICharacterAnimation* animation = m_animation.Get()) {
        animation->SetWeaponType(weaponType);
    }
    if (!something) {
        return;
    }
    const glm::vec3 position = GetTransform().Position();
    // A current target that is strictly nearer is kept: at 8 units it wins over a new one at 12. A
    // tie goes to the new one, so passing the same target again accepts it and restarts its
    // far-away time. A target that is gone never blocks a new one.
    if (m_hasTarget && m_pursueTarget &&
        glm::distance(position, m_pursueTarget->Position()) < glm::distance(position, something->Position())) {
        return;
    }
    m_pursueTarget = std::move(something);
    // Read through the member, as the parameter has just been moved from. A target without health
    // is accepted and never counts as dead in Chase.
    m_pursueTargetHealth = m_pursueTarget->GetGameObject().GetComponent<Health::ICharacterHealth>();
    m_hasTarget = true;
    // Starting the clock now gives a target that is already far away the full time allowance.
    m_farAwayPursueTargetSeconds = App().GetTime().TimeSinceStart();
}

void PursueCrime::StopPursuing() {
    m_farAwayPursueTargetSeconds = 0.0;
    m_pursueTarget = {};
    m_pursueTargetHealth = {};
    m_hasTarget = false;
    if (engine::navigation::NavMeshAgent* agent = m_agent.Get()) {
        // Its own position as destination brings the agent to a halt.
        agent->SetDestination(GetTransform().Position());
    }
    if (Animations::ICharacterAnimation* animation = m_animation.Get()) {
        animation->SetWeaponType(Services::Weapons::Data::WeaponType::NoWeapon);
    }
}

// The target is kept, but Chase does not run while paused and so does not refresh the far-away
// time. After a long pause, a target that is then too far away is given up on the first chasing
// turn.
void PursueCrime::PausePursuing() {
    m_pursuingPaused = true;
    if (engine::navigation::NavMeshAgent* agent = m_agent.Get()) {
        agent->SetDestination(GetTransform().Position());
    }
}

void PursueCrime::Update() {
    if (!m_updateExecutionHandler || !m_updateExecutionHandler->ExecuteUpdate()) {
        if (m_hasTarget && m_rotatingToTarget && m_pursueTarget) {
            Turn();
        }
        return;
    }
    // Lowered on each permitted turn and raised again only by Chase, so turning ends once the
    // target is out of reach or sight.
    m_rotatingToTarget = false;
    bool tryingToShoot = false;
    if (m_hasTarget && !m_pursuingPaused) {
        tryingToShoot = Chase();
    }
    // Reported on every permitted turn, false included, so the animation learns when shooting
    // ends.
    if (Animations::ICharacterAnimation* animation = m_animation.Get()) {
        animation->SetTryingToShoot(tryingToShoot, true);
    }
}

// The caller must have checked that the target exists. Without an agent the angular speed is 0 and
// the character does not turn, apart from the snap when it almost faces the target.
void PursueCrime::Turn() {
    const float angularSpeed = m_agent ? m_agent->AngularSpeed() : 0.0f;
    GetTransform().SetRotation(BotsBehaviour::RotateTowardsTarget(GetTransform().Position(), m_pursueTarget->Position(),
                                                                  GetTransform().Rotation(), angularSpeed,
                                                                  App().GetTime().DeltaTime()));
}

bool PursueCrime::Chase() {
    const double now = App().GetTime().TimeSinceStart();
    const engine::Transform* target = m_pursueTarget.Get();
    const bool dead = m_pursueTargetHealth && m_pursueTargetHealth->IsDead();
    if (target == nullptr || dead) {
        GiveUp();
        return false;
    }
    const glm::vec3 position = GetTransform().Position();
    const glm::vec3 targetPosition = target->Position();
    const float distance = glm::distance(position, targetPosition);
    // The time of the last turn within range. With 30 units and 5 seconds, a target last in range
    // at 100 s is given up on the first permitted turn after 105 s.
    if (distance <= m_farAwayDistance) {
        m_farAwayPursueTargetSeconds = now;
    } else if (now - m_farAwayPursueTargetSeconds > static_cast<double>(m_farAwaySeconds)) {
        GiveUp();
        return false;
    }
    engine::navigation::NavMeshAgent* agent = m_agent.Get();
    // The cheap distance test comes first, so the sphere cast runs only within shooting distance.
    // Without physics no target counts as visible and the character just keeps approaching.
    const bool inReach =
        BotsBehaviour::CloseEnoughToShoot(position, targetPosition, m_shootingDistance) && m_physics &&
        BotsBehaviour::CanSeeTarget(*m_physics, GetTransform(), *target, m_pursueLayerMask, SPHERE_RADIUS);
    if (!inReach) {
        if (agent != nullptr) {
            const std::optional<glm::vec3> destination = BotsBehaviour::GetNavigationDestination(
                position, targetPosition, agent->Destination(), m_shootingDistance);
            if (destination) {
                agent->SetDestination(*destination);
            }
        }
        return false;
    }
    m_rotatingToTarget = true;
    // Tested first so that an agent already standing is not given a new destination on each turn.
    if (agent != nullptr && glm::distance(position, agent->Destination()) > STAND_STILL_DISTANCE) {
        agent->SetDestination(position);
    }
    // Comes before the aim check, so the angle below already includes this step's rotation.
    Turn();
    const glm::vec3 forward = GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 toTarget = BotsBehaviour::DirectionOrZero(position, targetPosition);
    // Height is left out, as the character turns only on the ground plane. With a limit of 10
    // degrees, a character still 25 off keeps turning without firing.
    const float aimAngle = engine::math::Angle(forward, glm::vec3(toTarget.x, 0.0f, toTarget.z));
    if (aimAngle >= m_aimingAngleToShoot || !m_rangedAttack) {
        return false;
    }
    // The attack's outcome is not consulted; true means that an attempt was made.
    m_rangedAttack->TryToPerformAttack(m_characterType, GetGameObject().Name(), targetPosition);
    return true;
}

void PursueCrime::GiveUp() {
    // Copied because StopPursuing clears the member. The event comes last, so a listener can start
    // a new pursuit without it being wiped; the reference it receives may be to a target already
    // gone.
    engine::TransformRef target = m_pursueTarget;
    StopPursuing();
    m_pursueTargetGone.Invoke(target);
}

}  // namespace GRVN::Game::Characters::NPC::Behaviours
