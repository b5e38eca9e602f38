/*
 * Steers a bot's navigation agent and its facing. On the frames the update handler grants,
 * UpdateOnTurn takes the first action that applies: flee a grenade, fetch an urgent medkit, circle
 * an attacker after a hit, fetch a medkit, aim or back off while reloading, or approach the
 * target. In the frames between, the bot keeps aiming or facing its attacker and the escape timer
 * runs on. Hits and thrown grenades are just recorded when they are reported and change the
 * destination at a later turn. Init has to supply the handler and target status before any of this
 * steering happens.
 */
#include "Game/Characters/BotPlayer/BotSetDestinationTarget.h"

#include <glm/geometric.hpp>
#include <utility>

#include "Game/Characters/Attacks/Projectiles/IRangedProjectile.h"
#include "Game/Characters/BotPlayer/ITargetStatus.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"

namespace GRVN::Game::Characters::BotPlayer {
namespace {

using NPC::Behaviours::BotsBehaviour;

// The side probes of an escape from a hit: the shot turned by +90 degrees, or by -90 (the "right" one).
constexpr float ESCAPE_SIDE_DEGREES = 90.0f;
// Reverses an escape whose way is blocked.
constexpr float TURN_BACK_DEGREES = 180.0f;
// Half the shooting distance: nearer an attacker the bot circles outward, farther inward.
constexpr float HALF = 0.5f;

}  // namespace

// Physics may be null: escapes then pick their side without probing for obstacles and never turn
// back from one.
void BotSetDestinationTarget::Construct(std::shared_ptr<engine::physics::PhysicsWorld> physics) {
    m_physics = std::move(physics);
}

// Grenades recorded for an earlier use of the bot are dropped along with its old target status.
void BotSetDestinationTarget::Init(std::shared_ptr<Controls::UpdateExecutionHandler> updateExecutionHandler,
                                   engine::Ref<ITargetStatus> targetStatus) {
    m_updateExecutionHandler = std::move(updateExecutionHandler);
    m_targetStatus = std::move(targetStatus);
    m_activeGrenades.clear();
}

// A maximum escape time of zero or less turns the reaction to hits off altogether.
void BotSetDestinationTarget::SetConfigValues(float minSecondsToEscapeFromDamage, float maxSecondsToEscapeFromDamage,
                                              float minMultiplierSpeedEscapingFromDamage,
                                              float maxMultiplierSpeedEscapingFromDamage,
                                              float multiplierExplosionRadiusToEscape) {
    m_minSecondsToEscapeFromDamage = minSecondsToEscapeFromDamage;
    m_maxSecondsToEscapeFromDamage = maxSecondsToEscapeFromDamage;
    m_minMultiplierSpeedEscapingFromDamage = minMultiplierSpeedEscapingFromDamage;
    m_maxMultiplierSpeedEscapingFromDamage = maxMultiplierSpeedEscapingFromDamage;
    m_multiplierExplosionRadiusToEscape = multiplierExplosionRadiusToEscape;
}

// The stored value is also the reference by which ChangeNavMeshSpeed tells normal speed from
// escape speed, so it is kept even when there is no agent yet.
void BotSetDestinationTarget::SetRunningSpeed(float runningSpeed) {
    m_defaultRunningSpeed = runningSpeed;
    // The bot sets its speeds while it is built, before Awake looked for the agent.
    if (!m_navMeshAgent) {
        m_navMeshAgent = GetGameObject().GetComponent<engine::navigation::NavMeshAgent>();
    }
    if (engine::navigation::NavMeshAgent* agent = m_navMeshAgent.Get()) {
        agent->SetSpeed(runningSpeed);
    }
}

// Kept for two uses: restoring the agent after an escape, and turning a bot that has no agent.
void BotSetDestinationTarget::SetAngularSpeed(float angularSpeed) {
    m_defaultAngularSpeed = angularSpeed;
    if (!m_navMeshAgent) {
        m_navMeshAgent = GetGameObject().GetComponent<engine::navigation::NavMeshAgent>();
    }
    if (engine::navigation::NavMeshAgent* agent = m_navMeshAgent.Get()) {
        agent->SetAngularSpeed(angularSpeed);
    }
}

// Enabling just lifts the flag; the next turn picks a destination. Disabling also wipes the
// pending reactions.
void BotSetDestinationTarget::SetDestinationEnabled(bool enable) {
    m_setDestinationEnabled = enable;
    if (enable) {
        return;
    }
    // A bot that died, was knocked down or saw the match close neither keeps turning toward a
    // target nor resumes an old escape when it plays again.
    m_aimingToTarget = false;
    m_secondsToEscapeFromDamage = 0.0f;
    m_previousDistanceToTarget.reset();
    m_activeGrenades.clear();
    m_grenadesToReact.reset();
    // Clearing the flag alone would let the agent walk on to its last destination; its own
    // position makes it stop.
    if (engine::navigation::NavMeshAgent* agent = m_navMeshAgent.Get()) {
        agent->SetDestination(GetTransform().Position());
    }
    ChangeNavMeshSpeed(false);
}

void BotSetDestinationTarget::CheckGrenadeThrown(
    engine::Ref<Attacks::Projectiles::IRangedProjectile> rangedProjectile) {
    m_activeGrenades.push_back(std::move(rangedProjectile));
}

// Each hit that gets past the first check rolls a new escape time, replacing what was left of the
// previous one. The movement itself starts in UpdateOnTurn.
void BotSetDestinationTarget::ReceivingDamage(const Data::ShooterInformation& shooterInformation) {
    if (m_maxSecondsToEscapeFromDamage <= 0.0f) {
        return;
    }
    engine::Random& random = App().GetRandom();
    m_secondsToEscapeFromDamage = random.Range(m_minSecondsToEscapeFromDamage, m_maxSecondsToEscapeFromDamage);
    if (m_secondsToEscapeFromDamage <= 0.0f) {
        return;
    }
    // The shot's unit direction, or zero when the shooting vector has no length.
    const glm::vec3 shot = BotsBehaviour::DirectionOrZero(glm::vec3(0.0f), shooterInformation.ShootingVector());
    if (m_physics) {
        const auto [right, direction] =
            BotsBehaviour::GetEscapeDirection(*m_physics, random, GetTransform(), shot, m_escapeLayerMask);
        m_rightDirectionToEscapeFromDamage = right;
        m_directionToEscapeFromDamage = direction;
        return;
    }
    m_rightDirectionToEscapeFromDamage = random.Range(0, 2) == 1;
    m_directionToEscapeFromDamage =
        engine::math::YawRotation(m_rightDirectionToEscapeFromDamage ? -ESCAPE_SIDE_DEGREES : ESCAPE_SIDE_DEGREES) *
        shot;
}

// The speed setters may have found the agent already, in which case it is kept.
void BotSetDestinationTarget::Awake() {
    if (!m_navMeshAgent) {
        m_navMeshAgent = GetGameObject().GetComponent<engine::navigation::NavMeshAgent>();
    }
}

// The handler is asked once per frame. Without one, every frame counts as between turns and no new
// target is ever pursued.
void BotSetDestinationTarget::Update() {
    const float deltaTime = GetTime().DeltaTime();
    if (m_updateExecutionHandler && m_updateExecutionHandler->ExecuteUpdate()) {
        UpdateOnTurn(deltaTime);
    } else {
        UpdateBetweenTurns(deltaTime);
    }
}

void BotSetDestinationTarget::UpdateOnTurn(float deltaTime) {
    // Re-armed below by the aiming branch alone, so any other choice stops the per-frame aiming
    // until the next turn.
    m_aimingToTarget = false;
    const ITargetStatus* status = m_targetStatus.Get();
    if (!m_setDestinationEnabled || status == nullptr) {
        return;
    }
    const engine::TransformRef pursued = status->PursueTarget();
    const engine::Transform* target = pursued.Get();
    // Without a target the turn ends here: the agent keeps its last destination and the grenades
    // aren't examined.
    if (target == nullptr) {
        return;
    }
    const glm::vec3 myPosition = GetTransform().Position();

    // Comes before every other choice, so even an urgent medkit waits while there is a grenade to
    // react to.
    m_grenadesToReact = BotsBehaviour::CheckGrenades(myPosition, m_activeGrenades, m_multiplierExplosionRadiusToEscape);
    if (m_grenadesToReact) {
        const glm::vec3 away = BotsBehaviour::GetEscapeDirection(myPosition, *m_grenadesToReact);
        MoveToTargetPosition(myPosition + away * BotsBehaviour::MULTIPLIER_DIRECTION_DISTANCE_TO_ESCAPE, true);
        return;
    }

    glm::vec3 targetPosition = target->Position();
    const SeekTargetType seeking = status->SeekTargetType();
    // The escape timer keeps running but doesn't steer, so a bot that was hit on its way to the
    // medkit may have no escape left when it gets there.
    if (seeking == SeekTargetType::UrgentMedkit) {
        if (m_secondsToEscapeFromDamage > 0.0f) {
            m_secondsToEscapeFromDamage -= deltaTime;
        }
        MoveToTargetPosition(targetPosition, false);
        return;
    }

    if (m_secondsToEscapeFromDamage > 0.0f) {
        m_secondsToEscapeFromDamage -= deltaTime;
        // Looks along the last escape direction. If something is in the way, the side flips too,
        // because RotateAroundDamagingTarget circles by the side and would otherwise lead back to
        // the obstacle. A zero direction gives nothing to probe.
        if (m_physics && m_directionToEscapeFromDamage != glm::vec3(0.0f) &&
            BotsBehaviour::GetHitPointOnDirection(*m_physics, GetTransform(), m_directionToEscapeFromDamage,
                                                  BotsBehaviour::DISTANCE_TO_CHECK_ESCAPING_FROM_DAMAGE,
                                                  m_escapeLayerMask)) {
            m_rightDirectionToEscapeFromDamage = !m_rightDirectionToEscapeFromDamage;
            m_directionToEscapeFromDamage =
                engine::math::YawRotation(TURN_BACK_DEGREES) * m_directionToEscapeFromDamage;
        }
        const engine::TransformRef damaging = status->DamagingTarget();
        if (const engine::Transform* attacker = damaging.Get()) {
            RotateAroundDamagingTarget(myPosition, attacker->Position());
        } else {
            // With the attacker gone there is nothing to circle, so the escape ends early and
            // normal seeking resumes at the next turn.
            m_previousDistanceToTarget.reset();
            m_secondsToEscapeFromDamage = 0.0f;
        }
        return;
    }

    if (seeking == SeekTargetType::Medkit) {
        MoveToTargetPosition(targetPosition, false);
        return;
    }

    engine::navigation::NavMeshAgent* agent = m_navMeshAgent.Get();
    if (status->CanAimToShootTarget()) {
        // Reloading uses the escape speed, and being ready to shoot brings the normal one back.
        ChangeNavMeshSpeed(m_reloading);
        if (!m_reloading) {
            m_aimingToTarget = true;
            UpdateRotationAndDestination(myPosition, targetPosition);
        } else if (agent != nullptr) {
            // Steps straight away from the target. With the target at z = 0, the bot at z = 6 and
            // a back-off distance of 3, the destination is z = 9.
            agent->SetDestination(myPosition +
                                  BotsBehaviour::DirectionOrZero(targetPosition, myPosition) * ReloadBackOffDistance());
        }
        return;
    }

    // The target can be shot but not from here. An empty result leaves the agent's present
    // destination in place and just restores normal speed.
    if (seeking == SeekTargetType::ShootableTarget) {
        if (agent == nullptr) {
            return;
        }
        const std::optional<glm::vec3> destination = BotsBehaviour::GetNavigationDestination(
            myPosition, targetPosition, agent->Destination(), m_shootingDistance);
        if (!destination) {
            ChangeNavMeshSpeed(false);
            return;
        }
        targetPosition = *destination;
    }
    MoveToTargetPosition(targetPosition, false);
}

void BotSetDestinationTarget::UpdateBetweenTurns(float deltaTime) {
    if (!m_setDestinationEnabled) {
        return;
    }
    const ITargetStatus* status = m_targetStatus.Get();
    // Follows the target's current position each frame, so the facing doesn't lag until the next
    // turn. A hit taken while aiming waits for that turn too, as this returns before the escape
    // timer is counted down.
    if (m_aimingToTarget && status != nullptr) {
        const engine::TransformRef pursued = status->PursueTarget();
        if (const engine::Transform* target = pursued.Get()) {
            UpdateRotationAndDestination(GetTransform().Position(), target->Position());
            return;
        }
    }
    if (m_secondsToEscapeFromDamage <= 0.0f) {
        return;
    }
    // Counts this frame's time, as the turn does for its own frame, so the escape lasts about the
    // same however rarely turns come.
    m_secondsToEscapeFromDamage -= deltaTime;
    if (status == nullptr) {
        return;
    }
    const engine::TransformRef damaging = status->DamagingTarget();
    if (const engine::Transform* attacker = damaging.Get()) {
        TurnToward(attacker->Position(), deltaTime);
    }
}

// Measures the distance to the agent's destination, not to the target, and compares it with the
// previous reading. With a shooting distance of 10, going from 5.5 to 6 passes both tests (6 >= 5
// and 6 > 5.5) and sends the bot toward the target; going from 3.5 to 4 stays under 5 and makes it
// stand still. The first call after a reset has no earlier reading, so it only records one and
// turns.
void BotSetDestinationTarget::UpdateRotationAndDestination(const glm::vec3& myPosition,
                                                           const glm::vec3& targetPosition) {
    if (engine::navigation::NavMeshAgent* agent = m_navMeshAgent.Get()) {
        const float distance = glm::distance(myPosition, agent->Destination());
        if (m_previousDistanceToTarget) {
            const bool drifting = distance >= m_shootingDistance * HALF && distance > *m_previousDistanceToTarget;
            agent->SetDestination(drifting ? targetPosition : myPosition);
        }
        m_previousDistanceToTarget = distance;
    }
    TurnToward(targetPosition, GetTime().DeltaTime());
}

void BotSetDestinationTarget::MoveToTargetPosition(const glm::vec3& targetPosition, bool escape) {
    ChangeNavMeshSpeed(escape);
    // The destination changes, so an older reading would make the next aiming frame compare
    // distances to different points.
    m_previousDistanceToTarget.reset();
    if (engine::navigation::NavMeshAgent* agent = m_navMeshAgent.Get()) {
        agent->SetDestination(targetPosition);
    }
}

// Picks the next point on a circle around the attacker, its radius scaled to drift toward half the
// shooting distance. With a shooting distance of 10, a bot 8 away (8 > 5) uses the closer factor,
// while one at exactly 5 uses the further one.
void BotSetDestinationTarget::RotateAroundDamagingTarget(const glm::vec3& myPosition,
                                                         const glm::vec3& damagingTargetPosition) {
    const float step = m_rightDirectionToEscapeFromDamage
                           ? -BotsBehaviour::ANGLE_TO_ROTATE_ESCAPING_FROM_DAMAGING_TARGET
                           : BotsBehaviour::ANGLE_TO_ROTATE_ESCAPING_FROM_DAMAGING_TARGET;
    const glm::vec3 around = engine::math::YawRotation(step) * (myPosition - damagingTargetPosition);
    const float radius = glm::distance(myPosition, damagingTargetPosition);
    const float factor = radius > m_shootingDistance * HALF
                             ? BotsBehaviour::DISTANCE_PERCENT_MOVE_CLOSER_TO_DAMAGING_TARGET
                             : BotsBehaviour::DISTANCE_PERCENT_MOVE_FURTHER_FROM_DAMAGING_TARGET;
    const glm::vec3 escapePosition =
        damagingTargetPosition + BotsBehaviour::DirectionOrZero(glm::vec3(0.0f), around) * radius * factor;
    m_positionToEscapeFromDamage = escapePosition;
    // The whole move, not a unit vector; the next turn's obstacle probe looks along it.
    m_directionToEscapeFromDamage = escapePosition - myPosition;
    // Moving comes before turning because it can restore the normal angular speed, which
    // TurnToward reads from the agent.
    MoveToTargetPosition(escapePosition, false);
    TurnToward(damagingTargetPosition, GetTime().DeltaTime());
}

// The agent's speed is itself the record of whether it is escaping. With a default of 4 and a
// multiplier of 1.5 the agent goes to 6; further escape calls see 6 and keep it instead of rolling
// again, and the first call without escape returns it to 4. A multiplier of about 1 leaves the
// speed at the default, so the next escape call rolls anew.
void BotSetDestinationTarget::ChangeNavMeshSpeed(bool escape) {
    engine::navigation::NavMeshAgent* agent = m_navMeshAgent.Get();
    if (agent == nullptr) {
        return;
    }
    const bool atDefaultSpeed = engine::math::Approximately(agent->Speed(), m_defaultRunningSpeed);
    if (escape && atDefaultSpeed) {
        const float multiplier =
            App().GetRandom().Range(m_minMultiplierSpeedEscapingFromDamage, m_maxMultiplierSpeedEscapingFromDamage);
        agent->SetSpeed(multiplier * m_defaultRunningSpeed);
        agent->SetAngularSpeed(multiplier * m_defaultAngularSpeed);
    } else if (!escape && !atDefaultSpeed) {
        agent->SetSpeed(m_defaultRunningSpeed);
        agent->SetAngularSpeed(m_defaultAngularSpeed);
    }
}

// Writes the rotation directly, which lets the bot face one way while its agent moves another. The
// agent's current angular speed is used, so a boosted bot also turns at its boosted rate.
void BotSetDestinationTarget::TurnToward(const glm::vec3& targetPosition, float deltaTime) {
    const engine::navigation::NavMeshAgent* agent = m_navMeshAgent.Get();
    const float angularSpeed = agent != nullptr ? agent->AngularSpeed() : m_defaultAngularSpeed;
    engine::Transform& transform = GetTransform();
    transform.SetRotation(BotsBehaviour::RotateTowardsTarget(transform.Position(), targetPosition, transform.Rotation(),
                                                             angularSpeed, deltaTime));
}

}  // namespace GRVN::Game::Characters::BotPlayer
