#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace engine::render {
class Camera;
}

namespace GRVN::Utils {

// Visibility tests against a camera's view.
class CameraExtensions {
public:
    // Whether a viewport point (0..1 across the view in x and y) lies in the view, widened
    // on each side by the offset when one is given. Depth is not tested, so a point behind
    // the camera can pass.
    static bool IsInCameraFrustrum(const engine::render::Camera& camera, const glm::vec3& position,
                                   std::optional<glm::vec2> viewPortOffset = std::nullopt);
    static bool IsInViewport(glm::vec3 viewportPoint, std::optional<glm::vec2> viewPortOffset = std::nullopt);
};

}  // namespace GRVN::Utils
