/*
 * Passes an agent's requests to a Detour crowd and reads the crowd's state back as answers. Speed,
 * size and the stopped state are stored in fields first and reach the crowd only while the agent
 * holds a slot, so an agent off the mesh keeps its settings. SetDestination stores the goal and
 * its snapped point, RequestPath hands that point to the crowd, and Halt drops the crowd's target
 * after saving where the path ended. The path queries read that saved end while m_halted is set
 * and the live crowd agent otherwise.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourCommon.h>

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/navigation/detail/NavigationImpl.h"

namespace engine::navigation {
namespace {

constexpr unsigned char UPDATE_FLAGS = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                                       DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

// In these three states a target has been asked for but no path has come back. A valid, failed or
// absent target is not pending.
bool Pending(const dtCrowdAgent& agent) {
    return agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

void NavMeshAgent::Construct(std::shared_ptr<NavigationSystem> system) {
    // Giving the same system twice does nothing, and neither does giving null to an agent without
    // one. Otherwise the old system lets go before the new one adds the agent, as the agent has
    // room for one membership.
    if (m_navigation.lock() == system) {
        return;
    }
    if (m_system != nullptr) {
        m_system->Remove(*this);
    }
    m_navigation = system;
    if (system && IsActiveAndEnabled()) {
        system->Add(*this);
    }
}

void NavMeshAgent::OnEnable() {
    if (std::shared_ptr<NavigationSystem> system = m_navigation.lock()) {
        system->Add(*this);
    }
}

void NavMeshAgent::OnDisable() {
    if (m_system != nullptr) {
        m_system->Remove(*this);
    }
}

bool NavMeshAgent::SetDestination(const glm::vec3& destination) {
    if (!IsOnNavMesh()) {
        return false;
    }
    dtCrowd& crowd = *m_system->m_impl->crowd;
    const float point[3] = {destination.x, destination.y, destination.z};
    const float halfExtents[3] = {DESTINATION_SNAP_ACROSS, DESTINATION_SNAP_UP_DOWN, DESTINATION_SNAP_ACROSS};
    dtPolyRef polygon = 0;
    float snapped[3];
    // The search can succeed without finding a polygon, so a zero reference is checked too. Both
    // refusals come before any field is written, which leaves an earlier destination and its path
    // untouched.
    if (dtStatusFailed(crowd.getNavMeshQuery()->findNearestPoly(point, halfExtents, &m_system->m_impl->filter, &polygon,
                                                                snapped)) ||
        polygon == 0) {
        return false;
    }
    m_destination = destination;
    m_target = glm::vec3(snapped[0], snapped[1], snapped[2]);
    m_targetPolygon = polygon;
    m_hasDestination = true;
    // While stopped, the goal is only remembered; SetIsStopped(false) asks for the path.
    if (!m_isStopped) {
        RequestPath();
    }
    return true;
}

bool NavMeshAgent::RequestPath() {
    // With both flags cleared, the path queries go back to reading the crowd instead of the end
    // saved by Halt.
    m_arrived = false;
    m_halted = false;
    const float target[3] = {m_target.x, m_target.y, m_target.z};
    return m_system->m_impl->crowd->requestMoveTarget(m_crowdIndex, static_cast<dtPolyRef>(m_targetPolygon), target);
}

void NavMeshAgent::Halt() {
    dtCrowd& crowd = *m_system->m_impl->crowd;
    const dtCrowdAgent& agent = *crowd.getAgent(m_crowdIndex);
    // The crowd forgets the path of a halted agent; its end is kept to measure what is left.
    const float* end = agent.corridor.getTarget();
    // Must be read before resetMoveTarget, which clears the target state tested here. If no valid
    // path exists yet, the snapped destination serves as the end and the path does not count as
    // partial.
    m_pathEnd = agent.targetState == DT_CROWDAGENT_TARGET_VALID ? glm::vec3(end[0], end[1], end[2]) : m_target;
    m_pathPartial = agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
                    agent.corridor.getLastPoly() != static_cast<dtPolyRef>(m_targetPolygon);
    m_halted = true;
    crowd.resetMoveTarget(m_crowdIndex);
}

void NavMeshAgent::ResetPath() {
    // m_isStopped is kept, so a stopped agent given a new destination still waits to be resumed.
    m_hasDestination = false;
    m_arrived = false;
    m_halted = false;
    if (IsOnNavMesh()) {
        m_system->m_impl->crowd->resetMoveTarget(m_crowdIndex);
    }
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (!IsOnNavMesh()) {
        return false;
    }
    dtCrowd& crowd = *m_system->m_impl->crowd;
    // The mesh is searched at the feet and the offset is added back below: with a BaseOffset of 1,
    // a warp to y = 5 searches around y = 4, and a hit at 4.2 puts the transform at 5.2.
    const glm::vec3 feet = position - glm::vec3(0.0f, m_baseOffset, 0.0f);
    const float point[3] = {feet.x, feet.y, feet.z};
    const float reach = 2.0f * m_radius;
    const float halfExtents[3] = {reach, m_height, reach};
    dtPolyRef polygon = 0;
    float snapped[3];
    if (dtStatusFailed(crowd.getNavMeshQuery()->findNearestPoly(point, halfExtents, &m_system->m_impl->filter, &polygon,
                                                                snapped)) ||
        polygon == 0) {
        return false;
    }
    // The crowd cannot move an agent by hand: it leaves and joins again, in the slot it freed.
    dtCrowdAgentParams params = crowd.getAgent(m_crowdIndex)->params;
    crowd.removeAgent(m_crowdIndex);
    m_crowdIndex = crowd.addAgent(snapped, &params);
    if (m_crowdIndex < 0) {
        // Cannot happen (its own slot was just freed), but an agent without a slot is off the mesh.
        --m_system->m_attached;
        m_hasDestination = false;
        return false;
    }
    Transform& transform = GetTransform();
    transform.SetPosition(glm::vec3(snapped[0], snapped[1] + m_baseOffset, snapped[2]));
    // Read after the write, so the recorded version includes this move and it does not pass for
    // one made from outside.
    m_writtenPosition = transform.Position();
    m_writtenVersion = transform.Version();
    // The agent rejoins the crowd without a target, so its path has to be asked for again.
    if (m_hasDestination && !m_isStopped) {
        RequestPath();
    }
    return true;
}

bool NavMeshAgent::HasPath() const {
    if (!IsOnNavMesh() || !m_hasDestination) {
        return false;
    }
    const dtCrowdAgent& agent = *m_system->m_impl->crowd->getAgent(m_crowdIndex);
    return m_halted ||
           (agent.targetState != DT_CROWDAGENT_TARGET_FAILED && !Pending(agent) && agent.corridor.getPathCount() > 0);
}

bool NavMeshAgent::PathPending() const {
    return IsOnNavMesh() && m_hasDestination && Pending(*m_system->m_impl->crowd->getAgent(m_crowdIndex));
}

bool NavMeshAgent::IsPathPartial() const {
    if (!HasPath()) {
        return false;
    }
    if (m_halted) {
        return m_pathPartial;
    }
    return m_system->m_impl->crowd->getAgent(m_crowdIndex)->corridor.getLastPoly() !=
           static_cast<dtPolyRef>(m_targetPolygon);
}

float NavMeshAgent::RemainingDistance() const {
    if (!IsOnNavMesh() || !m_hasDestination) {
        return 0.0f;
    }
    NavigationSystem::Impl& impl = *m_system->m_impl;
    const dtCrowdAgent& agent = *impl.crowd->getAgent(m_crowdIndex);
    if (m_halted) {
        return glm::distance(glm::vec3(agent.npos[0], agent.npos[1], agent.npos[2]), m_pathEnd);
    }
    if (Pending(agent)) {
        // Infinity keeps a test such as "remaining <= stopping distance" from passing before the
        // path is known.
        return std::numeric_limits<float>::infinity();
    }
    const dtPathCorridor& corridor = agent.corridor;
    if (agent.targetState == DT_CROWDAGENT_TARGET_FAILED || corridor.getPathCount() == 0) {
        return 0.0f;
    }
    int points = 0;
    if (dtStatusFailed(impl.crowd->getNavMeshQuery()->findStraightPath(
            agent.npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(), impl.straightPath.data(),
            nullptr, nullptr, &points, NavigationSystem::Impl::STRAIGHT_PATH_CAPACITY)) ||
        points == 0) {
        return dtVdist(agent.npos, corridor.getTarget());
    }
    // Sums the corner points, three floats each: corners at (0,0,0), (3,0,0) and (3,0,4) give 3 +
    // 4 = 7. The buffer belongs to the system and is overwritten by each call.
    float left = dtVdist(agent.npos, impl.straightPath.data());
    for (int i = 1; i < points; ++i) {
        left += dtVdist(&impl.straightPath[static_cast<std::size_t>(i - 1) * 3],
                        &impl.straightPath[static_cast<std::size_t>(i) * 3]);
    }
    // A path longer than the buffer ends its straight part early; the rest counts as a line.
    left += dtVdist(&impl.straightPath[static_cast<std::size_t>(points - 1) * 3], corridor.getTarget());
    return left;
}

glm::vec3 NavMeshAgent::Velocity() const {
    if (!IsOnNavMesh()) {
        return glm::vec3(0.0f);
    }
    const float* velocity = m_system->m_impl->crowd->getAgent(m_crowdIndex)->vel;
    return {velocity[0], velocity[1], velocity[2]};
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    // A second Halt would find the target already reset and replace the saved path end with the
    // snapped destination.
    if (m_isStopped == stopped) {
        return;
    }
    m_isStopped = stopped;
    if (!IsOnNavMesh()) {
        return;
    }
    if (stopped) {
        Halt();
    } else if (m_hasDestination) {
        RequestPath();
    }
}

void NavMeshAgent::SetSpeed(float speed) {
    // Negative speeds become 0, and so does NaN, because its comparison with 0 is false.
    m_speed = std::max(0.0f, speed);
    ApplyParameters();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    m_acceleration = std::max(0.0f, acceleration);
    ApplyParameters();
}

void NavMeshAgent::SetRadius(float radius) {
    m_radius = std::max(0.0f, radius);
    ApplyParameters();
}

void NavMeshAgent::SetHeight(float height) {
    m_height = std::max(0.0f, height);
    ApplyParameters();
}

void NavMeshAgent::ApplyParameters() {
    if (!IsOnNavMesh()) {
        return;
    }
    // Only the crowd sees the capped radius; Radius() and the reach of Warp use the value that was
    // set.
    const float radius = std::min(m_radius, NavigationSystem::MAX_AGENT_RADIUS);
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = m_height;
    params.maxAcceleration = m_acceleration;
    params.maxSpeed = m_speed;
    // Both ranges grow with the radius: 0.5 gives 6 for finding neighbours and 15 for shortening
    // the path.
    params.collisionQueryRange = radius * 12.0f;
    params.pathOptimizationRange = radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = UPDATE_FLAGS;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    m_system->m_impl->crowd->updateAgentParameters(m_crowdIndex, &params);
}

}  // namespace engine::navigation
