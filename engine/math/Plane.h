#pragma once

#include <glm/glm.hpp>

#include "engine/math/Ray.h"

namespace engine::math {

// The points p with dot(Normal(), p) + Distance() == 0. The normal is normalised when set and
// points to the positive side; Distance() is the plane's signed offset from the world origin
// against the normal (a plane through (0, 2, 0) facing up has distance -2).
class Plane {
public:
    Plane() = default;
    Plane(const glm::vec3& normal, float distance);
    // The plane through `point` facing along `normal`.
    Plane(const glm::vec3& normal, const glm::vec3& point);
    // The plane through three points; its normal is normalize(cross(b - a, c - a)). Points on
    // one line give a zero normal, for which every point lies on the plane.
    Plane(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

    const glm::vec3& Normal() const { return m_normal; }
    float Distance() const { return m_distance; }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const glm::vec3& point) const { return glm::dot(m_normal, point) + m_distance; }
    // True only strictly on the positive side: a point on the plane is not.
    bool GetSide(const glm::vec3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    glm::vec3 ClosestPointOnPlane(const glm::vec3& point) const;
    // Where the ray's line meets the plane, as a distance along the ray in `enter`. Returns true
    // only for a hit in front of the origin (enter > 0); a hit behind leaves a negative `enter`
    // and returns false. A ray parallel to the plane, or starting on it, returns false with
    // enter 0.
    bool Raycast(const Ray& ray, float& enter) const;

private:
    glm::vec3 m_normal{0.0f, 1.0f, 0.0f};
    float m_distance = 0.0f;
};

}  // namespace engine::math
