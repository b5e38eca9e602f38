/*
 * Describes a capsule by radius and full height. Each setter rebuilds a collider that is in a
 * world, so changing both rebuilds it twice.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine::physics {

void CapsuleCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = height;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.type = ColliderShapeType::Capsule;
    shape.center = Center();
    shape.radius = m_radius;
    shape.height = m_height;
    return shape;
}

}  // namespace engine::physics
