#pragma once

#include <glm/glm.hpp>
#include <string>

namespace QModules::SafeArea {

// Insets from the four sides of a rect, in the units of whoever holds them.
struct SafeAreaOffsets {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;

    // Horizontal insets scale by x, vertical ones by y.
    SafeAreaOffsets operator*(const glm::vec2& factor) const {
        return {left * factor.x, right * factor.x, bottom * factor.y, top * factor.y};
    }
    SafeAreaOffsets operator/(const glm::vec2& divisor) const {
        return {left / divisor.x, right / divisor.x, bottom / divisor.y, top / divisor.y};
    }
    SafeAreaOffsets operator+(const SafeAreaOffsets& other) const {
        return {left + other.left, right + other.right, bottom + other.bottom, top + other.top};
    }
    SafeAreaOffsets operator-(const SafeAreaOffsets& other) const {
        return {left - other.left, right - other.right, bottom - other.bottom, top - other.top};
    }

    // Every pair of sides approximately equal (engine::math::Approximately); false where either
    // side is NaN.
    static bool Equals(const SafeAreaOffsets& x, const SafeAreaOffsets& y);
    // Every side a finite number: a NaN or an infinite inset cannot place a rect.
    bool IsValid() const;
    // "(left: 1 right: 2 bottom: 3 top: 4)", each number in its shortest exact form.
    std::string ToString() const;
};

}  // namespace QModules::SafeArea
