#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Transform;
}
namespace engine::math {
class Ray;
}
namespace engine::render {
class Camera;
}

namespace GRVN::Game::Utils::Operations {

// Where a pointer points on the ground around an object.
class GameOperations {
public:
    // The pointer's ray (from the camera through the pointer's screen point) met with the
    // horizontal plane through the transform's position. When it meets the plane in front of
    // its origin (not parallel to it, by the engine's approximate comparison): `lookAtPosition`
    // is the meeting point and the result is the yaw from world forward toward it (none when the
    // point is the position itself). Otherwise `lookAtPosition` is one unit along the
    // transform's up above its position and the result is its rotation. A ray with an infinite
    // component counts as not meeting the plane.
    static glm::quat GetPointingAtPlane(const engine::math::Ray& pointerRay, const engine::Transform& transform,
                                        glm::vec3& lookAtPosition);

    // The same for the ray of `mainCamera` through the screen point `mousePosition`; a point with
    // an infinite component casts no ray.
    static glm::quat GetMousePointingAtPlane(const engine::render::Camera& mainCamera, const glm::vec3& mousePosition,
                                             const engine::Transform& transform, glm::vec3& lookAtPosition);

    static bool IsNaN(const glm::vec3& v);
};

}  // namespace GRVN::Game::Utils::Operations
