/*
 * Holds a box's full size and reports it as a shape, with each new size rebuilding the collider in
 * its world.
 */
#include "engine/physics/BoxCollider.h"

namespace engine::physics {

void BoxCollider::SetSize(const glm::vec3& size) {
    m_size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.type = ColliderShapeType::Box;
    shape.center = Center();
    shape.size = m_size;
    return shape;
}

}  // namespace engine::physics
