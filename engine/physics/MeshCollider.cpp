/*
 * Owns the triangle data and replaces it as a whole.
 */
#include "engine/physics/MeshCollider.h"

#include <utility>

namespace engine::physics {

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<int32_t> indices) {
    m_vertices = std::move(vertices);
    m_indices = std::move(indices);
    ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.type = ColliderShapeType::Mesh;
    shape.center = Center();
    // The shape borrows this collider's vectors instead of copying them, so it must not outlive
    // the collider.
    shape.vertices = &m_vertices;
    shape.indices = &m_indices;
    return shape;
}

}  // namespace engine::physics
