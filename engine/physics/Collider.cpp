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

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return m_world ? m_world->BodyOf(*this) : Ref<Rigidbody>();
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Find(App())) {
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
    if (PhysicsWorld* world = PhysicsWorld::Find(App())) {
        world->ForgetCollider(*this);
    }
}

void Collider::ShapeChanged() {
    if (PhysicsWorld* world = m_world) {
        world->RemoveCollider(*this);
        world->AddCollider(*this);
    }
}

}  // namespace engine::physics
