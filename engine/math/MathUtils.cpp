/*
 * Provides tolerant comparison, stepping towards a target, and angles and rotations built on glm.
 * The functions hold no state, and the degenerate inputs they test for are caught before a
 * division or normalisation could yield NaN.
 */
#include "engine/math/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::math {

bool Approximately(float a, float b) {
    // The relative part vanishes near zero; the small floor keeps the tolerance positive, so that
    // 0 still passes the strict comparison with 0.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + std::copysign(maxDelta, target - current);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
    const glm::vec3 delta = target - current;
    const float distance = glm::length(delta);
    // The zero test prevents a division by zero below. A negative step skips the snap to the
    // target and moves away from it.
    if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) {
        return target;
    }
    return current + delta / distance * maxDistanceDelta;
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const glm::vec3 f = forward / length;
    glm::vec3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) {
        // Forward parallel to up: any right vector perpendicular to forward serves.
        right = glm::cross(std::fabs(f.x) < 0.9f ? RIGHT : FORWARD, f);
    }
    right = glm::normalize(right);
    // Already of unit length, as f and right are perpendicular unit vectors.
    const glm::vec3 trueUp = glm::cross(f, right);
    const glm::mat3 basis(right, trueUp, f);
    return glm::normalize(glm::quat_cast(basis));
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the ratio just past 1, for which acos would return NaN.
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float angle = Angle(from, to);
    // From FORWARD to RIGHT about UP gives +90, and the reverse -90. A zero dot product, as for
    // opposite vectors, keeps the angle positive.
    const float sign = glm::dot(axis, glm::cross(from, to)) < 0.0f ? -1.0f : 1.0f;
    return angle * sign;
}

glm::quat YawRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), UP);
}

}  // namespace engine::math
