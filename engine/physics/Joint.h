#pragma once

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::physics {

class PhysicsWorld;
class Rigidbody;

// A ball joint between the Rigidbody on this object and a connected body, around `Anchor` (in
// this object's local frame, read when the joint is made). The joint exists while it is
// enabled and active and both bodies are in the world; it is made again when either body is
// re-added (a kinematic toggle, say). Jointed bodies do not collide with each other.
class Joint : public Behaviour {
public:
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
    // Set and cleared by the world (see Collider).
    PhysicsWorld* m_world = nullptr;
    int32_t m_slot = -1;
};

}  // namespace engine::physics
