#pragma once

#include <glm/vec3.hpp>

namespace engine::navigation {

// The answer of a nearest-point search: the point of the mesh and its straight-line distance
// from where the search started. Left as it was when nothing is found.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = 0.0f;
};

}  // namespace engine::navigation
