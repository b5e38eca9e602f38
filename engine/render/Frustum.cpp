#include "engine/render/Frustum.h"

#include <cmath>

namespace engine::render {
namespace {

// Row `row` of a column-major matrix.
glm::vec4 Row(const glm::mat4& matrix, int32_t row) {
    return {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
}

math::Plane PlaneFrom(const glm::vec4& coefficients) {
    const glm::vec3 normal(coefficients);
    const float length = glm::length(normal);
    if (length == 0.0f) {
        // A degenerate matrix: a plane that keeps everything rather than one that hides it.
        return math::Plane(glm::vec3(0.0f, 1.0f, 0.0f), 0.0f);
    }
    return math::Plane(normal / length, coefficients.w / length);
}

}  // namespace

Frustum::Frustum(const glm::mat4& viewProjection) {
    const glm::vec4 x = Row(viewProjection, 0);
    const glm::vec4 y = Row(viewProjection, 1);
    const glm::vec4 z = Row(viewProjection, 2);
    const glm::vec4 w = Row(viewProjection, 3);
    m_planes = {PlaneFrom(w + x), PlaneFrom(w - x), PlaneFrom(w + y),
                PlaneFrom(w - y), PlaneFrom(w + z), PlaneFrom(w - z)};
}

bool Frustum::Intersects(const math::Bounds& bounds) const {
    const glm::vec3& center = bounds.Center();
    const glm::vec3& extents = bounds.Extents();
    for (const math::Plane& plane : m_planes) {
        const glm::vec3& normal = plane.Normal();
        // How far the box reaches along the normal from its centre.
        const float reach =
            std::abs(normal.x) * extents.x + std::abs(normal.y) * extents.y + std::abs(normal.z) * extents.z;
        if (plane.GetDistanceToPoint(center) + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace engine::render
