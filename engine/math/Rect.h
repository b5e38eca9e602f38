/*
 * Describes a 2D rectangle by corner and size, deriving its other corner, centre and containment
 * test from these on each call.
 */
#pragma once

#include <glm/glm.hpp>

namespace engine::math {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // Corners (1, 2) and (4, 6) give a size of 3 by 4. Swapped corners are not reordered: they
    // give a negative size, and Contains then rejects points.
    static Rect FromMinMax(const glm::vec2& min, const glm::vec2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + 0.5f * width, y + 0.5f * height}; }
    // Edges count as inside.
    bool Contains(const glm::vec2& point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine::math
