#pragma once

#include <glm/glm.hpp>

namespace engine::math {

// A half-line from an origin along a unit direction. The direction is normalised when set;
// a zero direction stays zero, so every point of such a ray is its origin.
class Ray {
public:
    Ray() = default;
    Ray(const glm::vec3& origin, const glm::vec3& direction);

    const glm::vec3& Origin() const { return m_origin; }
    void SetOrigin(const glm::vec3& origin) { m_origin = origin; }
    const glm::vec3& Direction() const { return m_direction; }
    void SetDirection(const glm::vec3& direction);
    // The point `distance` along the ray; a negative distance goes behind the origin.
    glm::vec3 GetPoint(float distance) const { return m_origin + m_direction * distance; }

private:
    glm::vec3 m_origin{0.0f};
    glm::vec3 m_direction{0.0f, 0.0f, 1.0f};
};

}  // namespace engine::math
