/*
 * Implements the vector rotation, the component checks and the angle comparison; nothing here
 * keeps state.
 */
#include "Utils/Extensions/VectorExtensions.h"

#include <cmath>

#include "engine/math/MathUtils.h"

namespace GRVN::Utils {
namespace {

// Pi divided by 180; the standard sine and cosine take radians.
constexpr float DEGREES_TO_RADIANS = 0.017453292f;

}  // namespace

glm::vec2 VectorExtensions::Rotate(glm::vec2 vector, float angleInDeg) {
    const float radians = angleInDeg * DEGREES_TO_RADIANS;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Standard 2D rotation matrix: (1, 0) turned by 90 degrees gives about (0, 1).
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

bool VectorExtensions::IsNaN(glm::vec3 v) {
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

bool VectorExtensions::IsInfinite(glm::vec3 v) {
    return std::isinf(v.x) || std::isinf(v.y) || std::isinf(v.z);
}

bool VectorExtensions::RotationCloseToVector3(glm::vec3 v, glm::vec3 other, float tolerance) {
    // The comparison is strict, so an angle equal to the tolerance fails.
    return engine::math::Angle(v, other) < tolerance;
}

}  // namespace GRVN::Utils
