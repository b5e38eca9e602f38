#pragma once

#include <glm/glm.hpp>

namespace engine::math {

// An axis-aligned box: its centre and its extents (half its size on each axis). Faces count
// as inside throughout, so a zero-size box contains its centre and touches what reaches it.
// Extents are meant to be non-negative; a negative one makes the box empty on that axis.
class Bounds {
public:
    Bounds() = default;
    Bounds(const glm::vec3& center, const glm::vec3& size) : m_center(center), m_extents(size * 0.5f) {}

    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center) { m_center = center; }
    const glm::vec3& Extents() const { return m_extents; }
    void SetExtents(const glm::vec3& extents) { m_extents = extents; }
    glm::vec3 Size() const { return m_extents * 2.0f; }
    void SetSize(const glm::vec3& size) { m_extents = size * 0.5f; }
    glm::vec3 Min() const { return m_center - m_extents; }
    glm::vec3 Max() const { return m_center + m_extents; }
    void SetMinMax(const glm::vec3& min, const glm::vec3& max);

    bool Contains(const glm::vec3& point) const;
    // Grows the box just enough to hold the point or the other box.
    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    // True when the boxes overlap or touch on every axis.
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to `point`: the point itself when inside.
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    // The squared distance from the point to the box; 0 inside.
    float SqrDistance(const glm::vec3& point) const;
    // Grows the size by `amount` on every axis (the extents by half of it); negative shrinks.
    void Expand(float amount) { m_extents += glm::vec3(amount * 0.5f); }
    void Expand(const glm::vec3& amount) { m_extents += amount * 0.5f; }

    bool operator==(const Bounds&) const = default;

private:
    glm::vec3 m_center{0.0f};
    glm::vec3 m_extents{0.0f};
};

}  // namespace engine::math
