/*
 * Keeps a Detour crowd and the agents' transforms in step, one run per navigation phase. An agent
 * has two separate memberships: `m_slot`, its place in the list, and `m_crowdIndex`, its place in
 * the crowd, each -1 when it has none. A listed agent may be out of the crowd, and SetNavMesh then
 * tries again to attach it. Each run first carries outside moves into the crowd, then steps it,
 * then writes the results back. The position and version stored with each write are how the next
 * run tells its own writes from others'.
 */
#include "engine/navigation/NavigationSystem.h"

#include <DetourCommon.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/detail/NavMeshImpl.h"
#include "engine/navigation/detail/NavigationImpl.h"

namespace engine::navigation {
namespace {

// A transform found farther than this from where the system last put it was moved from outside.
constexpr float MOVED_FROM_OUTSIDE = 1e-4f;
// Below this speed (m/s) across the ground an agent does not turn its body.
constexpr float TURN_MIN_SPEED = 0.05f;

// Low-quality avoidance: few samples, enough for street characters.
dtObstacleAvoidanceParams LowQualityAvoidance() {
    dtObstacleAvoidanceParams params{};
    params.velBias = 0.5f;
    params.weightDesVel = 2.0f;
    params.weightCurVel = 0.75f;
    params.weightSide = 0.75f;
    params.weightToi = 2.5f;
    params.horizTime = 2.5f;
    params.gridSize = 33;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 1;
    return params;
}

// The heading about the up axis in radians, from -pi to pi, with 0 along +z. A quarter turn that
// takes +z to +x gives atan2(1, 0), which is 90 degrees.
float YawOf(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return std::atan2(forward.x, forward.z);
}

}  // namespace

NavigationSystem::NavigationSystem(Application& application, int32_t capacity)
    : m_application(application), m_capacity(std::max(1, capacity)), m_impl(std::make_unique<Impl>()) {
    m_application.AddPhaseCallback(FramePhase::Navigation,
                                   Delegate<>::From(this, &NavigationSystem::OnNavigationPhase));
}

NavigationSystem::~NavigationSystem() {
    m_application.RemovePhaseCallback(FramePhase::Navigation,
                                      Delegate<>::From(this, &NavigationSystem::OnNavigationPhase));
    // A slot of -1 is what Add and Remove take as unlisted, so an agent that outlives the system
    // holds no stale index or pointer to it.
    for (NavMeshAgent* agent : m_agents) {
        if (agent != nullptr) {
            agent->m_system = nullptr;
            agent->m_slot = -1;
            agent->m_crowdIndex = -1;
        }
    }
}

void NavigationSystem::SetNavMesh(std::shared_ptr<NavMesh> mesh) {
    // Agents must leave while the old crowd still exists, since Detach hands their indices back to
    // it. The crowd is then freed before `m_mesh` lets go of the mesh, because the crowd points
    // into that mesh without owning it.
    for (NavMeshAgent* agent : m_agents) {
        if (agent != nullptr) {
            Detach(*agent);
        }
    }
    dtFreeCrowd(m_impl->crowd);
    m_impl->crowd = nullptr;
    m_mesh = std::move(mesh);
    if (!m_mesh) {
        return;
    }
    m_impl->crowd = dtAllocCrowd();
    // On failure the mesh stays current, so SamplePosition still answers, but without a crowd
    // Update does nothing and agents stay listed and unattached.
    if (m_impl->crowd == nullptr || !m_impl->crowd->init(m_capacity, MAX_AGENT_RADIUS, m_mesh->m_impl->mesh)) {
        Log::Error(fmt::format("NavigationSystem: a crowd of {} agents cannot be made on the mesh", m_capacity));
        dtFreeCrowd(m_impl->crowd);
        m_impl->crowd = nullptr;
        return;
    }
    const dtObstacleAvoidanceParams avoidance = LowQualityAvoidance();
    m_impl->crowd->setObstacleAvoidanceParams(0, &avoidance);
    for (NavMeshAgent* agent : m_agents) {
        if (agent != nullptr) {
            Attach(*agent);
        }
    }
}

bool NavigationSystem::SamplePosition(const glm::vec3& source, float maxDistance, NavMeshHit& hit) const {
    return m_mesh && m_mesh->SamplePosition(source, maxDistance, hit);
}

void NavigationSystem::OnNavigationPhase() {
    Update(m_application.GetTime().DeltaTime());
}

void NavigationSystem::Update(float deltaTime) {
    dtCrowd* crowd = m_impl->crowd;
    if (crowd == nullptr) {
        return;
    }
    // While this is above zero Compact does nothing, so indices hold and the list cannot shrink
    // below `count`. An agent added during the run lies past `count` and waits for the next one.
    ++m_iterating;
    const std::size_t count = m_agents.size();
    for (std::size_t i = 0; i < count; ++i) {
        NavMeshAgent* agent = m_agents[i];
        if (agent == nullptr || agent->m_crowdIndex < 0 || agent->GetTransform().Version() == agent->m_writtenVersion) {
            continue;
        }
        const glm::vec3 placed = agent->GetTransform().Position();
        // Turning the body (the game aiming it in Update) moves nothing.
        if (glm::distance(placed, agent->m_writtenPosition) <= MOVED_FROM_OUTSIDE) {
            // Only the version is taken over. A shift within the threshold is not passed to the
            // crowd, and the loop below overwrites it with the crowd's position.
            agent->m_writtenVersion = agent->GetTransform().Version();
            continue;
        }
        if (!agent->Warp(placed)) {
            Log::Warning(
                fmt::format("NavMeshAgent '{}': moved to ({}, {}, {}), out of the mesh's reach; "
                            "it leaves the mesh",
                            agent->GetGameObject().Name(), placed.x, placed.y, placed.z));
            // The agent keeps its place in the list and its transform stays where it was put, as
            // the write-back loop passes over agents without a crowd index.
            Detach(*agent);
        }
    }
    // With a delta of zero the crowd is not stepped, yet the transforms are still written below.
    if (deltaTime > 0.0f) {
        crowd->update(deltaTime, nullptr);
    }
    for (std::size_t i = 0; i < count; ++i) {
        NavMeshAgent* agent = m_agents[i];
        if (agent == nullptr || agent->m_crowdIndex < 0) {
            continue;
        }
        const dtCrowdAgent* crowdAgent = crowd->getAgent(agent->m_crowdIndex);
        Transform& transform = agent->GetTransform();
        transform.SetPosition(
            glm::vec3(crowdAgent->npos[0], crowdAgent->npos[1] + agent->m_baseOffset, crowdAgent->npos[2]));
        // The second component is the world's z, so atan2(across.x, across.y) measures the heading
        // the same way as YawOf.
        const glm::vec2 across(crowdAgent->vel[0], crowdAgent->vel[2]);
        if (deltaTime > 0.0f && agent->m_angularSpeed > 0.0f && glm::length(across) > TURN_MIN_SPEED) {
            const float current = YawOf(transform.Rotation());
            const float wanted = std::atan2(across.x, across.y);
            // The remainder picks the shorter way round. From 170 to -170 degrees the plain
            // difference is -340, which becomes 20; at 90 degrees per second and 0.1 s the step is
            // 9, so the body turns to 179.
            const float delta = std::remainder(wanted - current, 2.0f * glm::pi<float>());
            const float step = glm::radians(agent->m_angularSpeed) * deltaTime;
            const float turned = current + std::clamp(delta, -step, step);
            transform.SetRotation(math::YawRotation(glm::degrees(turned)));
        }
        // Read back after both writes, so that the next run compares against what the transform
        // really holds and does not take this write for an outside move.
        agent->m_writtenPosition = transform.Position();
        agent->m_writtenVersion = transform.Version();
        // The crowd keeps only the next few corners. Unless the last one is flagged as the path's
        // end, their sum would fall short and stop the agent too early. `m_arrived` keeps a
        // finished agent from being halted again on each run, and a stopping distance of zero
        // turns the check off.
        if (agent->m_stoppingDistance > 0.0f && !agent->m_arrived &&
            crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID && crowdAgent->ncorners > 0 &&
            (crowdAgent->cornerFlags[crowdAgent->ncorners - 1] & DT_STRAIGHTPATH_END) != 0) {
            // The corners reach the path's end, so their sum is what is left of it.
            float left = dtVdist2D(crowdAgent->npos, &crowdAgent->cornerVerts[0]);
            // Lengths are taken across the ground, ignoring height: a corner 1 m away and the end
            // 0.5 m beyond it leave 1.5.
            for (int c = 1; c < crowdAgent->ncorners; ++c) {
                left += dtVdist2D(&crowdAgent->cornerVerts[(c - 1) * 3], &crowdAgent->cornerVerts[c * 3]);
            }
            if (left <= agent->m_stoppingDistance) {
                agent->Halt();
                agent->m_arrived = true;
            }
        }
    }
    // Must come before Compact, which would otherwise still see a run in progress and keep the
    // null entries.
    --m_iterating;
    Compact();
}

void NavigationSystem::Add(NavMeshAgent& agent) {
    if (agent.m_slot >= 0) {
        return;
    }
    agent.m_system = this;
    // Listed before attaching and kept even if that fails, so a later mesh can still pick the
    // agent up.
    agent.m_slot = static_cast<int32_t>(m_agents.size());
    m_agents.push_back(&agent);
    Attach(agent);
}

void NavigationSystem::Remove(NavMeshAgent& agent) {
    if (agent.m_slot < 0) {
        return;
    }
    Detach(agent);
    // Nulled, not erased, because erasing would shift the entries under a running loop. Outside a
    // run the Compact below closes the gap at once.
    m_agents[static_cast<std::size_t>(agent.m_slot)] = nullptr;
    agent.m_slot = -1;
    agent.m_system = nullptr;
    ++m_removed;
    Compact();
}

bool NavigationSystem::Attach(NavMeshAgent& agent) {
    dtCrowd* crowd = m_impl->crowd;
    if (crowd == nullptr || agent.m_crowdIndex >= 0) {
        return agent.m_crowdIndex >= 0;
    }
    const std::string& name = agent.GetGameObject().Name();
    if (m_attached >= m_capacity) {
        Log::Warning(
            fmt::format("NavigationSystem: the crowd is full ({} agents); '{}' is not on the mesh", m_capacity, name));
        return false;
    }
    const glm::vec3 feet = agent.GetTransform().Position() - glm::vec3(0.0f, agent.m_baseOffset, 0.0f);
    const float point[3] = {feet.x, feet.y, feet.z};
    // The search box reaches twice the radius to each side and the full height both up and down:
    // 0.8 m and 1.8 m for a radius of 0.4 and a height of 1.8.
    const float reach = 2.0f * agent.m_radius;
    const float halfExtents[3] = {reach, agent.m_height, reach};
    dtPolyRef polygon = 0;
    float snapped[3];
    const dtNavMeshQuery* query = crowd->getNavMeshQuery();
    // The query also succeeds when the box holds no polygon, and then leaves the reference at 0,
    // so both must be checked.
    if (dtStatusFailed(query->findNearestPoly(point, halfExtents, &m_impl->filter, &polygon, snapped)) ||
        polygon == 0) {
        Log::Warning(
            fmt::format("NavMeshAgent '{}': no navigation mesh within reach of ({}, {}, {}); "
                        "it is not on the mesh",
                        name, feet.x, feet.y, feet.z));
        return false;
    }
    dtCrowdAgentParams params{};
    // The zeroed parameters only serve to take the slot; ApplyParameters follows before the crowd
    // is next stepped.
    agent.m_crowdIndex = crowd->addAgent(snapped, &params);
    if (agent.m_crowdIndex < 0) {
        Log::Warning(
            fmt::format("NavigationSystem: the crowd is full ({} agents); '{}' is not on the mesh", m_capacity, name));
        return false;
    }
    ++m_attached;
    agent.ApplyParameters();
    Transform& transform = agent.GetTransform();
    transform.SetPosition(glm::vec3(snapped[0], snapped[1] + agent.m_baseOffset, snapped[2]));
    // Recorded so that the next run does not mistake the snap onto the mesh for a move from
    // outside.
    agent.m_writtenPosition = transform.Position();
    agent.m_writtenVersion = transform.Version();
    return true;
}

void NavigationSystem::Detach(NavMeshAgent& agent) {
    if (agent.m_crowdIndex < 0) {
        return;
    }
    if (m_impl->crowd != nullptr) {
        m_impl->crowd->removeAgent(agent.m_crowdIndex);
    }
    agent.m_crowdIndex = -1;
    // The path went with the crowd slot, so a later attach starts with no destination.
    agent.m_hasDestination = false;
    agent.m_arrived = false;
    agent.m_halted = false;
    --m_attached;
}

void NavigationSystem::Compact() {
    if (m_iterating > 0 || m_removed == 0) {
        return;
    }
    // Closes the gaps in place and keeps the order: [A, null, B] becomes [A, B], and B's slot goes
    // from 2 to 1. `kept` never passes the entry being read, so nothing is overwritten before it
    // is visited.
    std::size_t kept = 0;
    for (NavMeshAgent* agent : m_agents) {
        if (agent != nullptr) {
            agent->m_slot = static_cast<int32_t>(kept);
            m_agents[kept++] = agent;
        }
    }
    m_agents.resize(kept);
    m_removed = 0;
}

}  // namespace engine::navigation
