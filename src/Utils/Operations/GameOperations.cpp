/*
 * Works out which way an object should face to look at a pointer, by intersecting the pointer's
 * ray with the horizontal plane through the object. The mouse form turns a screen position into
 * such a ray and delegates. Both write the look-at point on every path, and where no usable hit
 * exists they keep the object's current rotation.
 */
#include "Utils/Operations/GameOperations.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"

namespace GRVN::Game::Utils::Operations {
namespace {

constexpr glm::vec3 WORLD_UP{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 WORLD_FORWARD{0.0f, 0.0f, 1.0f};

bool IsInfinite(const glm::vec3& v) {
    return std::isinf(v.x) || std::isinf(v.y) || std::isinf(v.z);
}

}  // namespace

glm::quat GameOperations::GetPointingAtPlane(const engine::math::Ray& pointerRay, const engine::Transform& transform,
                                             glm::vec3& lookAtPosition) {
    const glm::vec3 position = transform.Position();
    if (!IsInfinite(pointerRay.Origin()) && !IsInfinite(pointerRay.Direction())) {
        const float denominator = glm::dot(pointerRay.Direction(), WORLD_UP);
        // A ray parallel to the plane has no single hit and would divide by about zero.
        if (!engine::math::Approximately(denominator, 0.0f)) {
            // Distance along the ray to the object's height: from height 10 with direction y -0.5
            // to height 0 it is -10 / -0.5 = 20.
            const float distance = glm::dot(position - pointerRay.Origin(), WORLD_UP) / denominator;
            // A negative distance means the plane lies behind the ray's origin.
            if (distance > 0.0f) {
                lookAtPosition = pointerRay.GetPoint(distance);
                const glm::vec3 toPoint = lookAtPosition - position;
                // A hit exactly on the object gives no direction to measure, so the yaw is 0.
                const float angle = glm::dot(toPoint, toPoint) > 0.0f
                                        ? engine::math::SignedAngle(WORLD_FORWARD, toPoint, WORLD_UP)
                                        : 0.0f;
                return engine::math::YawRotation(angle);
            }
        }
    }
    // Every failed check above ends here, with the look-at point offset from the position along
    // the transform's own up axis.
    lookAtPosition = position + transform.Up();
    return transform.Rotation();
}

glm::quat GameOperations::GetMousePointingAtPlane(const engine::render::Camera& mainCamera,
                                                  const glm::vec3& mousePosition, const engine::Transform& transform,
                                                  glm::vec3& lookAtPosition) {
    // Checked before the camera is asked for a ray, with the same fallback as GetPointingAtPlane.
    if (IsInfinite(mousePosition)) {
        lookAtPosition = transform.Position() + transform.Up();
        return transform.Rotation();
    }
    return GetPointingAtPlane(mainCamera.ScreenPointToRay(glm::vec2(mousePosition)), transform, lookAtPosition);
}

bool GameOperations::IsNaN(const glm::vec3& v) {
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

}  // namespace GRVN::Game::Utils::Operations
