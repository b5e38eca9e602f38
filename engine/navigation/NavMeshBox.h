#pragma once

#include <glm/vec3.hpp>

namespace engine::navigation {

// A solid box of the geometry a navigation mesh is baked from. `size` holds full lengths and
// `yaw` turns it about the up axis in degrees. A walkable box offers its top to walk on; any
// other box only blocks: the ground under it and its own top are not walkable.
struct NavMeshBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    float yaw = 0.0f;
    bool walkable = false;
};

}  // namespace engine::navigation
