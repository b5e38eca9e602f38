#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/navigation/NavMeshHit.h"

namespace engine {
class Application;
}

namespace engine::navigation {

class NavMesh;
class NavMeshAgent;

// The navigation service of one Application: the current navigation mesh, and a crowd of
// fixed capacity on it in which the enabled agents move. It runs at FramePhase::Navigation
// (after the fixed steps, before Update) on the frame's scaled delta, so a time scale of 0
// stops every agent. Each run, in this order:
// - an agent whose transform was moved from outside since the last run (by anything but this
//   system) is warped to where its transform now is;
// - the crowd moves every agent (paths, steering, low-quality obstacle avoidance);
// - each agent's transform is set to its new position, and while it moves its body turns
//   toward its velocity at its angular speed; a rotation written in Update stands until the
//   next run turns on from it;
// - an agent that came within its stopping distance of its path's end stops there.
// The agents' list is the system's own: an agent joins it when enabled (taking a crowd slot
// when the mesh has room and its position is within reach of the mesh) and leaves it, freeing
// the slot, when disabled. Agents listed when the system goes are unhooked from it. Make it
// before the scenes that use it and drop it before the Application. Main thread only.
class NavigationSystem {
public:
    static constexpr int32_t DEFAULT_CAPACITY = 512;
    // The widest agent the crowd is set up for; wider ones are treated as this wide.
    static constexpr float MAX_AGENT_RADIUS = 2.0f;

    explicit NavigationSystem(Application& application, int32_t capacity = DEFAULT_CAPACITY);
    ~NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // Replaces the mesh (null: none). Every enabled agent detaches from the old one, losing its
    // path, and attaches to the new one where it stands.
    void SetNavMesh(std::shared_ptr<NavMesh> mesh);
    const std::shared_ptr<NavMesh>& CurrentNavMesh() const { return m_mesh; }

    // NavMesh::SamplePosition on the current mesh; false without one.
    bool SamplePosition(const glm::vec3& source, float maxDistance, NavMeshHit& hit) const;

    int32_t Capacity() const { return m_capacity; }
    // Agents holding a crowd slot.
    int32_t AttachedCount() const { return m_attached; }

    // One run by `deltaTime` seconds; the frame phase calls it with the scaled delta.
    void Update(float deltaTime);

private:
    friend class NavMeshAgent;
    // The library's side, in engine/navigation/detail.
    struct Impl;

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    // Takes a crowd slot for the agent at its transform's position; logs and answers false when
    // the crowd is full or no mesh lies within the agent's reach.
    bool Attach(NavMeshAgent& agent);
    void Detach(NavMeshAgent& agent);
    void Compact();
    void OnNavigationPhase();

    Application& m_application;
    int32_t m_capacity;
    std::shared_ptr<NavMesh> m_mesh;
    std::unique_ptr<Impl> m_impl;
    // Removed entries are null until the next compaction, so a running loop keeps its indices.
    std::vector<NavMeshAgent*> m_agents;
    std::size_t m_removed = 0;
    int32_t m_attached = 0;
    int32_t m_iterating = 0;
};

}  // namespace engine::navigation
