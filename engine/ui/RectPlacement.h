#pragma once

#include <glm/glm.hpp>

#include "engine/math/Rect.h"

namespace engine::ui {

// Where a UI rect lies on the screen: the rect in its own units, relative to its pivot, and the
// map from those units to screen points (screen = origin + scale * local).
struct RectPlacement {
    math::Rect rect;
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};

    glm::vec2 ToScreen(const glm::vec2& local) const { return origin + scale * local; }
    math::Rect ScreenRect() const {
        const glm::vec2 a = ToScreen(rect.Min());
        const glm::vec2 b = ToScreen(rect.Max());
        return math::Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
    }
};

}  // namespace engine::ui
