#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/di/Injectable.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine::navigation {

// A character's place in the navigation system's crowd: it walks its object toward a
// destination over the navigation mesh (see NavigationSystem for when it moves).
//
// Attaching: while enabled and active, and given a system (Construct, injected before Awake
// when it comes through the container), the agent asks for a crowd slot at its transform's
// position less BaseOffset, finding the mesh within (2 x radius, height, 2 x radius) of it.
// When the crowd is full or no mesh lies within reach, that is logged, IsOnNavMesh() reads
// false and SetDestination answers false; the agent tries again when re-enabled or when the
// system gets a new mesh. Disabling it (a ragdoll) frees the slot and drops the path; enabling
// it again attaches it where its body then lies, without a path.
//
// Paths: SetDestination snaps the destination onto the mesh (within 4 m across and 4 m up or
// down) and plans a path there over the next runs (PathPending). Destination() reads back
// exactly what was set; the snapped point stays inside the agent. A destination the agent
// cannot reach gives a partial path, to the reachable point nearest to it: the agent walks
// to that end and stops there, and IsPathPartial() reads true. The crowd keeps an agent its
// radius away from the mesh's edges, so an end on an edge is reached that far short. An agent stops when the rest
// of its path is within StoppingDistance (0: at the end itself); a later SetDestination moves
// it on. SetIsStopped(true) halts it and keeps its destination; false resumes toward it.
//
// Warp: the agent jumps to a point (snapped onto the mesh within reach) and, when it had a
// destination and is not stopped, plans again from there. Moving the transform from outside
// (anything but the navigation system) counts as a warp to where it was put; turning it does
// not. A move out of the mesh's reach takes the agent off the mesh, with a warning.
class NavMeshAgent : public di::Injectable<NavMeshAgent, Behaviour> {
public:
    static constexpr float DESTINATION_SNAP_ACROSS = 4.0f;
    static constexpr float DESTINATION_SNAP_UP_DOWN = 4.0f;

    // Joins `system` at once when already enabled, leaving the one it was in. Keeps a weak
    // handle.
    void Construct(std::shared_ptr<NavigationSystem> system);

    // False (and nothing changes) when the agent is not on the mesh or no mesh lies near the
    // destination.
    bool SetDestination(const glm::vec3& destination);
    const glm::vec3& Destination() const { return m_destination; }
    // Forgets the path and the destination's pull; the agent slows to a halt.
    void ResetPath();
    bool Warp(const glm::vec3& position);

    bool IsOnNavMesh() const { return m_crowdIndex >= 0; }
    bool HasPath() const;
    bool PathPending() const;
    bool IsPathPartial() const;
    // Along the path from the agent to its end: 0 without a path, infinite while the path is
    // still being planned; once halted (IsStopped, stopping distance), the straight distance to
    // where its path ended.
    float RemainingDistance() const;
    // What the crowd moved the agent with in the last run (world units per second).
    glm::vec3 Velocity() const;

    bool IsStopped() const { return m_isStopped; }
    void SetIsStopped(bool stopped);

    float Speed() const { return m_speed; }
    void SetSpeed(float speed);
    // Degrees per second.
    float AngularSpeed() const { return m_angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { m_angularSpeed = degreesPerSecond; }
    float Acceleration() const { return m_acceleration; }
    void SetAcceleration(float acceleration);
    float StoppingDistance() const { return m_stoppingDistance; }
    void SetStoppingDistance(float distance) { m_stoppingDistance = distance; }
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    float Height() const { return m_height; }
    void SetHeight(float height);
    // How far above the mesh the transform sits (a body's pivot above its feet).
    float BaseOffset() const { return m_baseOffset; }
    void SetBaseOffset(float offset) { m_baseOffset = offset; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    void ApplyParameters();
    bool RequestPath();
    void Halt();

    float m_speed = 3.5f;
    float m_angularSpeed = 120.0f;
    float m_acceleration = 8.0f;
    float m_stoppingDistance = 0.0f;
    float m_radius = 0.5f;
    float m_height = 2.0f;
    float m_baseOffset = 0.0f;
    glm::vec3 m_destination{0.0f};
    bool m_hasDestination = false;
    bool m_isStopped = false;
    // Halted by the stopping distance; cleared by the next path asked for.
    bool m_arrived = false;
    // Halted (stopped or arrived) with its path's end and whether that path was partial kept,
    // since the crowd drops the path of a halted agent.
    bool m_halted = false;
    bool m_pathPartial = false;
    glm::vec3 m_pathEnd{0.0f};
    // The destination snapped onto the mesh, and its polygon.
    glm::vec3 m_target{0.0f};
    uint64_t m_targetPolygon = 0;

    std::weak_ptr<NavigationSystem> m_navigation;
    // Set and cleared by the system.
    NavigationSystem* m_system = nullptr;
    int32_t m_slot = -1;
    int32_t m_crowdIndex = -1;
    // The transform's version and position right after the system last wrote it: another
    // version with another position means it was moved from outside.
    uint64_t m_writtenVersion = 0;
    glm::vec3 m_writtenPosition{0.0f};
};

}  // namespace engine::navigation
