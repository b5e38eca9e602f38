/*
 * Enters a joint into its world when enabled and takes it out when disabled or given another
 * world. A new anchor or connected body takes effect by removing the joint and adding it again;
 * outside a world it is only stored for the next add.
 */
#include "engine/physics/Joint.h"

#include <utility>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

void Joint::Construct(std::shared_ptr<PhysicsWorld> world) {
    if (m_physics.lock() == world) {
        return;
    }
    if (m_world) {
        m_world->RemoveJoint(*this);
    }
    m_physics = world;
    if (world && IsActiveAndEnabled()) {
        world->AddJoint(*this);
    }
}

void Joint::SetConnectedBody(Ref<Rigidbody> body) {
    m_connectedBody = std::move(body);
    Refresh();
}

void Joint::SetAnchor(const glm::vec3& anchor) {
    m_anchor = anchor;
    Refresh();
}

void Joint::OnEnable() {
    if (const std::shared_ptr<PhysicsWorld> world = m_physics.lock()) {
        world->AddJoint(*this);
    }
}

void Joint::OnDisable() {
    if (m_world) {
        m_world->RemoveJoint(*this);
    }
}

void Joint::Refresh() {
    // The local keeps the world reachable after RemoveJoint has cleared m_world.
    if (PhysicsWorld* world = m_world) {
        world->RemoveJoint(*this);
        world->AddJoint(*this);
    }
}

}  // namespace engine::physics
