#pragma once

#include <cstdint>
#include <memory>

#include "Game/Characters/Controls/UpdateExecutionHandler.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::navigation {
class NavMeshAgent;
}

namespace GRVN::Game::Characters::NPC::Behaviours {

// Walks a computer-controlled character from waypoint to waypoint of the level's walking paths
// through its navigation agent. Idle until StartWalking; then, on the character's staggered
// turns (the handler given to Setup answers true), once the character is within
// NewWaypointDistance of its waypoint (in 3D), it heads for the next one: a linked waypoint
// half the time where there are links, else the previous or next on the path, the direction
// drawn anew at every waypoint. StopWalking keeps the waypoint, so ResumeWalking heads for it
// again.
//
// Each destination is the waypoint moved by up to RandomWaypointNoise along each ground axis,
// so it may lie up to sqrt(2) times that from the waypoint: a walker whose agent has less than
// NewWaypointDistance left of its path (a destination reached, or the end of a partial path)
// counts as there too, so a destination the pick-up distance does not cover never leaves it
// standing.
//
// The agent is the one given with SetAgent, else the first on the character's object at Awake.
// Without one the walker keeps its state and moves nothing. Main thread only.
class WalkingAround : public engine::Behaviour {
public:
    static constexpr float DEFAULT_NEW_WAYPOINT_DISTANCE = 0.5f;
    static constexpr float DEFAULT_RANDOM_WAYPOINT_NOISE = 0.5f;
    // The chance of taking a waypoint's link.
    static constexpr float ALTERNATIVE_CHANCE = 0.5f;

    void Setup(std::shared_ptr<Controls::UpdateExecutionHandler> updateExecutionHandler, float walkingSpeed);

    // An empty handle is ignored.
    void StartWalking(engine::Ref<Level::Paths::WalkingWaypoint> waypoint);
    // Not walking, and the agent's destination is where the character stands.
    void StopWalking();
    void ResumeWalking() { StartWalking(m_nextWalkingWaypoint); }

    bool IsWalking() const { return m_isWalking; }
    const engine::Ref<Level::Paths::WalkingWaypoint>& NextWalkingWaypoint() const { return m_nextWalkingWaypoint; }
    void SetNextWalkingWaypoint(engine::Ref<Level::Paths::WalkingWaypoint> waypoint) {
        m_nextWalkingWaypoint = std::move(waypoint);
    }

    const engine::Ref<engine::navigation::NavMeshAgent>& Agent() const { return m_agent; }
    void SetAgent(engine::Ref<engine::navigation::NavMeshAgent> agent) { m_agent = std::move(agent); }
    float NewWaypointDistance() const { return m_newWaypointDistance; }
    void SetNewWaypointDistance(float distance) { m_newWaypointDistance = distance; }
    float RandomWaypointNoise() const { return m_randomWaypointNoise; }
    void SetRandomWaypointNoise(float noise) { m_randomWaypointNoise = noise; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool HasArrived() const;

    float m_newWaypointDistance = DEFAULT_NEW_WAYPOINT_DISTANCE;
    float m_randomWaypointNoise = DEFAULT_RANDOM_WAYPOINT_NOISE;
    engine::Ref<Level::Paths::WalkingWaypoint> m_nextWalkingWaypoint;
    bool m_isWalking = false;
    int32_t m_direction = 1;
    std::shared_ptr<Controls::UpdateExecutionHandler> m_updateExecutionHandler;
    float m_walkingSpeed = 0.0f;
    engine::Ref<engine::navigation::NavMeshAgent> m_agent;
};

}  // namespace GRVN::Game::Characters::NPC::Behaviours
