/*
 * Builds planes from a normal or from points, then projects points and casts rays using the signed
 * distance. That distance is a true length only because each constructor normalises the normal.
 */
#include "engine/math/Plane.h"

#include "engine/math/MathUtils.h"

namespace engine::math {

namespace {

glm::vec3 NormalisedOrZero(const glm::vec3& vector) {
    const float length = glm::length(vector);
    return length > 0.0f ? vector / length : glm::vec3(0.0f);
}

}  // namespace

Plane::Plane(const glm::vec3& normal, float distance) : m_normal(NormalisedOrZero(normal)), m_distance(distance) {}

// The distance reads m_normal, so m_normal must stay declared before m_distance in the class.
Plane::Plane(const glm::vec3& normal, const glm::vec3& point)
    : m_normal(NormalisedOrZero(normal)), m_distance(-glm::dot(m_normal, point)) {}

Plane::Plane(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
    : m_normal(NormalisedOrZero(glm::cross(b - a, c - a))), m_distance(-glm::dot(m_normal, a)) {}

glm::vec3 Plane::ClosestPointOnPlane(const glm::vec3& point) const {
    return point - m_normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float alongNormal = glm::dot(ray.Direction(), m_normal);
    const float toPlane = -GetDistanceToPoint(ray.Origin());
    // Against zero this accepts only values below about 1.1e-44, so a grazing ray still divides
    // and may give a very large enter.
    if (Approximately(alongNormal, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // From height 5 straight down to an upward plane at height 2: -3 / -1 gives 3.
    enter = toPlane / alongNormal;
    return enter > 0.0f;
}

}  // namespace engine::math
