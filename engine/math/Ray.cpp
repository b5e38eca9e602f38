/*
 * Keeps a ray's direction at unit length by routing the constructor through the setter, where a
 * zero vector avoids the division.
 */
#include "engine/math/Ray.h"

namespace engine::math {

Ray::Ray(const glm::vec3& origin, const glm::vec3& direction) : m_origin(origin) {
    SetDirection(direction);
}

void Ray::SetDirection(const glm::vec3& direction) {
    const float length = glm::length(direction);
    m_direction = length > 0.0f ? direction / length : glm::vec3(0.0f);
}

}  // namespace engine::math
