#pragma once

#include <optional>

#include "engine/math/Bounds.h"

namespace engine::ui {
class Canvas;
}

namespace engine::render {

// The box a root world-space canvas covers, for a Renderer on the canvas's object, so that
// world-space text and bars count as seen or unseen like any other renderer. A world canvas
// lies in its object's local x-y plane: its RectTransform's size delta about its pivot, in
// the object's units (the object's scale takes it to world size); a canvas without a
// RectTransform covers nothing but its origin.
class WorldCanvasBounds {
public:
    // Nothing for a screen-space canvas or one below another canvas. Taken when asked: set it
    // on the renderer again after resizing the canvas.
    static std::optional<math::Bounds> LocalBoundsOf(const ui::Canvas& canvas);
};

}  // namespace engine::render
