#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::physics {

class Rigidbody;

// A character's bones as a list of bodies (jointed by Joint components on them), switched
// together between kinematic (animated: they follow their transforms) and dynamic (the
// ragdoll falls). The impulse body takes the impulse that starts a fall (a hit's push).
// Bodies destroyed since they were listed are skipped.
class Ragdoll : public Component {
public:
    void SetBodies(std::vector<Ref<Rigidbody>> bodies) { m_bodies = std::move(bodies); }
    const std::vector<Ref<Rigidbody>>& Bodies() const { return m_bodies; }
    void SetImpulseBody(Ref<Rigidbody> body) { m_impulseBody = std::move(body); }
    const Ref<Rigidbody>& ImpulseBody() const { return m_impulseBody; }

    // Makes every body dynamic, then gives the impulse body `impulse` (newton-seconds).
    void Activate(const glm::vec3& impulse = glm::vec3(0.0f));
    // Makes every body kinematic again, at rest where it lies.
    void Deactivate();
    bool IsActive() const { return m_active; }

private:
    std::vector<Ref<Rigidbody>> m_bodies;
    Ref<Rigidbody> m_impulseBody;
    bool m_active = false;
};

}  // namespace engine::physics
