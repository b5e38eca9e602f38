/*
 * Moves a collider in and out of a physics world as it is enabled, disabled or given another
 * world. The weak handle names the world to join, while the raw pointer names the one it is in
 * now. Changes of centre, trigger flag or layer all end in ShapeChanged, which takes it out and
 * adds it again.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

void Collider::SetCenter(const glm::vec3& center) {
    m_center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (m_isTrigger != isTrigger) {
        m_isTrigger = isTrigger;
        ShapeChanged();
    }
}

void Collider::Construct(std::shared_ptr<PhysicsWorld> world) {
    if (m_physics.lock() == world) {
        return;
    }
    if (m_world) {
        m_world->RemoveCollider(*this);
    }
    m_physics = world;
    if (world && IsActiveAndEnabled()) {
        world->AddCollider(*this);
    }
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return m_world ? m_world->BodyOf(*this) : Ref<Rigidbody>();
}

void Collider::OnEnable() {
    if (const std::shared_ptr<PhysicsWorld> world = m_physics.lock()) {
        world->AddCollider(*this);
    }
}

void Collider::OnDisable() {
    if (m_world) {
        m_world->RemoveCollider(*this);
    }
}

void Collider::OnLayerChanged(int32_t /*previousLayer*/) {
    ShapeChanged();
}

void Collider::OnDestroy() {
    // Its ignore pairs outlive its time in the world, so they are dropped here, not on leaving.
    if (const std::shared_ptr<PhysicsWorld> world = m_physics.lock()) {
        world->ForgetCollider(*this);
    }
}

void Collider::ShapeChanged() {
    // RemoveCollider clears m_world, so the pointer is kept in a local for the add that follows.
    if (PhysicsWorld* world = m_world) {
        world->RemoveCollider(*this);
        world->AddCollider(*this);
    }
}

}  // namespace engine::physics
