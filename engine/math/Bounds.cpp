/*
 * Builds the box operations on Min() and Max(), which are derived from the stored centre and
 * extents. Changes made from corners go back through SetMinMax.
 */
#include "engine/math/Bounds.h"

namespace engine::math {

void Bounds::SetMinMax(const glm::vec3& min, const glm::vec3& max) {
    // For corners (0, 0, 0) and (4, 2, 2) the extents are (2, 1, 1), and so is the centre.
    m_extents = (max - min) * 0.5f;
    m_center = min + m_extents;
}

bool Bounds::Contains(const glm::vec3& point) const {
    return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThanEqual(point, Max()));
}

void Bounds::Encapsulate(const glm::vec3& point) {
    SetMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    // Two opposite corners are enough, because both boxes are aligned to the same axes.
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::greaterThanEqual(Max(), other.Min()));
}

glm::vec3 Bounds::ClosestPoint(const glm::vec3& point) const {
    return glm::clamp(point, Min(), Max());
}

float Bounds::SqrDistance(const glm::vec3& point) const {
    const glm::vec3 offset = point - ClosestPoint(point);
    return glm::dot(offset, offset);
}

}  // namespace engine::math
