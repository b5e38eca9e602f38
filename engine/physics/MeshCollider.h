#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine::physics {

// A static triangle mesh in the object's local frame. A triangle's front face is the side
// its vertices run counter-clockwise when seen from; rays and casts never hit a back face.
// A mesh encloses nothing, so no point counts as inside it. Meant for level geometry: on a
// Rigidbody it is left out of the body.
class MeshCollider : public Collider {
public:
    // `indices` holds index triples into `vertices`; a triple out of range is dropped.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<int32_t> indices);
    const std::vector<glm::vec3>& Vertices() const { return m_vertices; }
    const std::vector<int32_t>& Indices() const { return m_indices; }
    ColliderShape Shape() const override;

private:
    std::vector<glm::vec3> m_vertices;
    std::vector<int32_t> m_indices;
};

}  // namespace engine::physics
