#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine::physics {

enum class ColliderShapeType : int32_t { Box = 0, Sphere = 1, Capsule = 2, Mesh = 3 };

// A collider's geometry in its object's local frame, before the object's scale: what the
// world builds its shape from. Only the members of `type` are meaningful.
struct ColliderShape {
    ColliderShapeType type = ColliderShapeType::Box;
    glm::vec3 center{0.0f};
    // Box: full size.
    glm::vec3 size{1.0f};
    // Sphere and capsule.
    float radius = 0.5f;
    // Capsule: total height along y, caps included (never less than two radii).
    float height = 2.0f;
    // Mesh: triangles as index triples into `vertices`. Read while the shape is built.
    const std::vector<glm::vec3>* vertices = nullptr;
    const std::vector<int32_t>* indices = nullptr;
};

}  // namespace engine::physics
