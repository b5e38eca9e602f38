#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/UiQuad.h"

namespace engine {
class Application;
class GameObject;
}  // namespace engine
namespace engine::platform {
class Screen;
}
namespace engine::ui {
class Canvas;
struct RectPlacement;
}  // namespace engine::ui

namespace engine::render {

// The UI of the open scenes as rectangles to fill, first drawn lowest. Root screen-space
// canvases that are active and enabled are taken in drawing order (see Canvas); inside each,
// every active, enabled Image gives its rect (its left part when its fill amount is below 1)
// and every Text with some text a thin bar across the middle of its rect where the label
// would be, both in their colour with the alpha of their canvas groups. Children come after
// their parent, later siblings after earlier ones. Rects with no area and fully transparent
// ones are left out.
// The buffers are reused from one Collect to the next.
class UiDrawList {
public:
    // Of the text bar: its height, and each glyph's width, as fractions of the font size.
    static constexpr float TEXT_BAR_HEIGHT = 0.35f;
    static constexpr float TEXT_GLYPH_WIDTH = 0.5f;
    static constexpr float TEXT_BAR_ALPHA = 0.6f;

    // Replaces the list with the UI as it stands.
    void Collect(Application& application, const platform::Screen& screen);

    const std::vector<UiQuad>& Quads() const { return m_quads; }

private:
    struct CanvasEntry {
        ui::Canvas* canvas = nullptr;
        int32_t order = 0;
    };

    void CollectCanvases(GameObject& object);
    void CollectElements(GameObject& node, const ui::RectPlacement& parent, float alpha, bool isCanvas);
    void Add(const math::Rect& rect, glm::vec4 color);

    std::vector<CanvasEntry> m_canvases;
    std::vector<UiQuad> m_quads;
};

}  // namespace engine::render
