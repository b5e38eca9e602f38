/*
 * Leads the agent along linked waypoints by restarting the walk at each one. StartWalking stores
 * the waypoint, sends the agent near it and draws the direction for the choice after it; Update
 * waits until the character is close enough, then passes the chosen successor back to
 * StartWalking.
 */
#include "Game/Characters/NPC/Behaviours/WalkingAround.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"

namespace GRVN::Game::Characters::NPC::Behaviours {

void WalkingAround::Setup(std::shared_ptr<Controls::UpdateExecutionHandler> updateExecutionHandler,
                          float walkingSpeed) {
    m_updateExecutionHandler = std::move(updateExecutionHandler);
    m_walkingSpeed = walkingSpeed;
}

void WalkingAround::Awake() {
    if (!m_agent) {
        m_agent = GetGameObject().GetComponent<engine::navigation::NavMeshAgent>();
    }
}

// An empty handle leaves the state untouched, so if Update finds no successor the current waypoint
// stays and the choice is tried again on a later turn.
void WalkingAround::StartWalking(engine::Ref<Level::Paths::WalkingWaypoint> waypoint) {
    if (!waypoint) {
        return;
    }
    m_nextWalkingWaypoint = std::move(waypoint);
    m_isWalking = true;
    engine::Random& random = App().GetRandom();
    // One magnitude scales both axes: noise 0.4 with factors -0.5 and 1 shifts the destination by
    // -0.2 in x and 0.4 in z.
    const float noise = random.Range(0.0f, m_randomWaypointNoise);
    const float noiseX = random.Range(-1.0f, 1.0f);
    const float noiseZ = random.Range(-1.0f, 1.0f);
    if (engine::navigation::NavMeshAgent* agent = m_agent.Get()) {
        agent->SetSpeed(m_walkingSpeed);
        agent->SetDestination(m_nextWalkingWaypoint->Position() + noise * glm::vec3(noiseX, 0.0f, noiseZ));
    }
    m_direction = random.Value() > 0.5f ? -1 : 1;
}

void WalkingAround::StopWalking() {
    m_isWalking = false;
    // Clearing the flag only stops new waypoints; the agent would still walk to its old
    // destination without this.
    if (engine::navigation::NavMeshAgent* agent = m_agent.Get()) {
        agent->SetDestination(GetTransform().Position());
    }
}

void WalkingAround::Update() {
    if (!m_isWalking || !m_nextWalkingWaypoint || !m_updateExecutionHandler ||
        !m_updateExecutionHandler->ExecuteUpdate()) {
        return;
    }
    if (glm::distance(GetTransform().Position(), m_nextWalkingWaypoint->Position()) > m_newWaypointDistance &&
        !HasArrived()) {
        return;
    }
    StartWalking(m_nextWalkingWaypoint->ChooseNext(m_direction, ALTERNATIVE_CHANCE));
}

bool WalkingAround::HasArrived() const {
    const engine::navigation::NavMeshAgent* agent = m_agent.Get();
    // Remaining distance is read only for a moving agent with a finished path, so a destination
    // just set cannot pass for one reached.
    if (agent == nullptr || agent->IsStopped() || agent->PathPending() || !agent->HasPath()) {
        return false;
    }
    return agent->RemainingDistance() <= m_newWaypointDistance;
}

}  // namespace GRVN::Game::Characters::NPC::Behaviours
