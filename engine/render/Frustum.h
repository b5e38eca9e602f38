#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"

namespace engine::render {

// The six planes around what a view-projection matrix shows, each facing inwards: left,
// right, bottom, top, near, far. Clip space is OpenGL's (depth from -w to w), as glm builds it.
class Frustum {
public:
    static constexpr int32_t PLANE_COUNT = 6;

    Frustum() = default;
    explicit Frustum(const glm::mat4& viewProjection);

    const std::array<math::Plane, PLANE_COUNT>& Planes() const { return m_planes; }

    // False only when the box lies wholly behind one of the planes. A box outside the frustum
    // but across two planes near a corner can still pass: callers treat a pass as "may be seen".
    bool Intersects(const math::Bounds& bounds) const;

private:
    std::array<math::Plane, PLANE_COUNT> m_planes{};
};

}  // namespace engine::render
