#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::cameras {

// Where a camera is, where it looks and how wide it sees.
struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Vertical, in degrees.
    float fieldOfView = 60.0f;

    // From `from` (t = 0) to `to` (t = 1): positions and lenses linearly, rotations along the
    // shorter arc.
    static CameraPose Lerp(const CameraPose& from, const CameraPose& to, float t);
};

}  // namespace engine::cameras
