/*
 * Steers a navigation agent towards a target's position plus an offset, with m_lastDestination as
 * the one record of where it was last told to go. SetTarget, ClearTarget and Update write that
 * record before the agent hears of it, and StartFollowing replays it. Setup comes first, since
 * SetTarget already adds the offset.
 */
#include "Game/GameModes/ChasingMoney/Guards/FollowTarget.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"

namespace GRVN::Game::GameModes::ChasingMoney::Guards {

// Speed and stopping distance reach the agent only at the next StartFollowing.
void FollowTarget::Setup(std::shared_ptr<Characters::Controls::UpdateExecutionHandler> updateExecutionHandler,
                         float walkingSpeed, float stoppingDistance, const glm::vec3& positionDelta) {
    m_updateExecutionHandler = std::move(updateExecutionHandler);
    m_walkingSpeed = walkingSpeed;
    m_stoppingDistance = stoppingDistance;
    m_positionDelta = positionDelta;
}

void FollowTarget::SetTarget(engine::TransformRef target) {
    if (!target) {
        return;
    }
    m_target = std::move(target);
    // A target at (10, 0, 4) with offset (-2, 0, 1) gives (8, 0, 5).
    m_lastDestination = m_target->Position() + m_positionDelta;
    HeadForLastDestination();
}

void FollowTarget::ClearTarget() {
    if (m_target) {
        // Computed before the handle is dropped; afterwards CalcDestination returns this same
        // point, so Update sees no change.
        m_lastDestination = m_target->Position() + m_positionDelta;
        HeadForLastDestination();
    }
    m_target = engine::TransformRef();
}

void FollowTarget::HeadForLastDestination() {
    // The turns only pass on a destination that moved, so a new one is handed over here.
    if (!m_isFollowing) {
        return;
    }
    if (engine::navigation::NavMeshAgent* agent = m_navMeshAgent.Get()) {
        agent->SetDestination(m_lastDestination);
    }
}

// Before the first SetTarget the destination is the world origin, so a target is set first.
void FollowTarget::StartFollowing() {
    m_isFollowing = true;
    if (engine::navigation::NavMeshAgent* agent = m_navMeshAgent.Get()) {
        agent->SetStoppingDistance(m_stoppingDistance);
        agent->SetSpeed(m_walkingSpeed);
        agent->SetDestination(m_lastDestination);
    }
}

void FollowTarget::StopFollowing() {
    m_isFollowing = false;
    if (engine::navigation::NavMeshAgent* agent = m_navMeshAgent.Get()) {
        agent->ResetPath();
    }
}

// Movement of the target since the last recompute is not counted.
float FollowTarget::DistanceToDestination() const {
    return glm::distance(GetTransform().Position(), m_lastDestination);
}

glm::vec3 FollowTarget::CalcDestination() const {
    return m_target ? m_target->Position() + m_positionDelta : m_lastDestination;
}

void FollowTarget::Awake() {
    if (!m_navMeshAgent) {
        m_navMeshAgent = GetGameObject().GetComponent<engine::navigation::NavMeshAgent>();
    }
}

void FollowTarget::Update() {
    if (!m_isFollowing || !m_updateExecutionHandler || !m_updateExecutionHandler->ExecuteUpdate()) {
        return;
    }
    const glm::vec3 destination = CalcDestination();
    // A target standing still gives zero here, which spares the agent a repeated request.
    if (glm::distance(destination, m_lastDestination) > 0.0f) {
        m_lastDestination = destination;
        if (engine::navigation::NavMeshAgent* agent = m_navMeshAgent.Get()) {
            agent->SetDestination(destination);
        }
    }
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
