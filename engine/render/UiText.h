#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/math/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine::render {

// One label of the UI to draw, in screen points, in its final colour (alpha included). Its
// characters are [begin, begin + length) of the draw list's TextChars; it goes over the quads
// before quadIndex and under the ones from there on.
struct UiText {
    math::Rect rect;
    glm::vec4 color{1.0f};
    // The font's em size in screen points.
    float fontSize = 0.0f;
    ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter;
    uint32_t begin = 0;
    uint32_t length = 0;
    uint32_t quadIndex = 0;

    bool operator==(const UiText&) const = default;
};

}  // namespace engine::render
