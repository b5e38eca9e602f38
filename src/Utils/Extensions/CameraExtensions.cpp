/*
 * Projects a world position to viewport coordinates with the camera, then tests x and y against
 * the view's bounds, which needs no camera.
 */
#include "Utils/Extensions/CameraExtensions.h"

#include "engine/render/Camera.h"

namespace GRVN::Utils {

bool CameraExtensions::IsInCameraFrustrum(const engine::render::Camera& camera, const glm::vec3& position,
                                          std::optional<glm::vec2> viewPortOffset) {
    return IsInViewport(camera.WorldToViewportPoint(position), viewPortOffset);
}

bool CameraExtensions::IsInViewport(glm::vec3 viewportPoint, std::optional<glm::vec2> viewPortOffset) {
    const glm::vec2 offset = viewPortOffset.value_or(glm::vec2(0.0f));
    // Bounds are inclusive: an offset of 0.1 accepts -0.1 to 1.1 on that axis.
    return viewportPoint.x >= -offset.x && viewportPoint.x <= 1.0f + offset.x && viewportPoint.y >= -offset.y &&
           viewportPoint.y <= 1.0f + offset.y;
}

}  // namespace GRVN::Utils
