/*
 * Switches a group of bodies between kinematic and simulated, passing over those that no longer
 * exist.
 */
#include "engine/physics/Ragdoll.h"

#include "engine/physics/Rigidbody.h"

namespace engine::physics {

void Ragdoll::Activate(const glm::vec3& impulse) {
    m_active = true;
    for (const Ref<Rigidbody>& body : m_bodies) {
        if (Rigidbody* alive = body.Get()) {
            alive->SetIsKinematic(false);
            alive->SetVelocity(glm::vec3(0.0f));
            alive->SetAngularVelocity(glm::vec3(0.0f));
        }
    }
    // Comes after the loop, so zeroing the velocities cannot wipe out the push and the other
    // bodies are already free to follow.
    if (Rigidbody* body = m_impulseBody.Get()) {
        body->AddForce(impulse, ForceMode::Impulse);
    }
}

void Ragdoll::Deactivate() {
    m_active = false;
    for (const Ref<Rigidbody>& body : m_bodies) {
        if (Rigidbody* alive = body.Get()) {
            alive->SetIsKinematic(true);
        }
    }
}

}  // namespace engine::physics
