#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

class Rigidbody;

// A ball joint between the Rigidbody on this object and a connected body, around `Anchor` (in
// this object's local frame, read when the joint is made). The joint exists while it is
// enabled and active and both bodies are in the world; it is made again when either body is
// re-added (a kinematic toggle, say). Jointed bodies do not collide with each other.
// The joint takes part only once it has been given the bodies' world (Construct, injected
// before Awake when it comes through the container; by hand otherwise); without one, or once
// that world has gone, it holds nothing together.
class Joint : public di::Injectable<Joint, Behaviour> {
public:
    // Joins `world` at once when already enabled and active, leaving the one it was in. Keeps a
    // weak handle.
    void Construct(std::shared_ptr<PhysicsWorld> world);

    const Ref<Rigidbody>& ConnectedBody() const { return m_connectedBody; }
    void SetConnectedBody(Ref<Rigidbody> body);
    const glm::vec3& Anchor() const { return m_anchor; }
    void SetAnchor(const glm::vec3& anchor);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void Refresh();

    Ref<Rigidbody> m_connectedBody;
    glm::vec3 m_anchor{0.0f};
    // The world the joint joins whenever it is enabled.
    std::weak_ptr<PhysicsWorld> m_physics;
    // The world it is in right now; set and cleared by the world (see Collider).
    PhysicsWorld* m_world = nullptr;
    int32_t m_slot = -1;
};

}  // namespace engine::physics
