/*
 * Describes the sphere as a ColliderShape with its radius as set, before scaling, and reports
 * radius changes through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

namespace engine::physics {

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.type = ColliderShapeType::Sphere;
    shape.center = Center();
    shape.radius = m_radius;
    return shape;
}

}  // namespace engine::physics
