#pragma once

#include <glm/glm.hpp>

#include "engine/math/Rect.h"

namespace engine::render {

// One filled rectangle of the UI, in screen points, in its final colour (alpha included).
struct UiQuad {
    math::Rect rect;
    glm::vec4 color{1.0f};

    bool operator==(const UiQuad&) const = default;
};

}  // namespace engine::render
