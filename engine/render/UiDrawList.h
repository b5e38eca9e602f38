#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/UiQuad.h"
#include "engine/render/UiText.h"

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
// and every Text with some text a label in its rect, its font size scaled to screen points by
// the canvas's vertical scale; both in their colour with the alpha of their canvas groups.
// Children come after their parent, later siblings after earlier ones. Rects with no area,
// labels of no size and fully transparent ones are left out.
// The buffers are reused from one Collect to the next.
class UiDrawList {
public:
    // Replaces the list with the UI as it stands.
    void Collect(Application& application, const platform::Screen& screen);

    const std::vector<UiQuad>& Quads() const { return m_quads; }
    const std::vector<UiText>& Texts() const { return m_texts; }
    // The characters of every label, one after the other.
    const std::string& TextChars() const { return m_textChars; }
    std::string_view TextOf(const UiText& text) const {
        return std::string_view(m_textChars).substr(text.begin, text.length);
    }

private:
    struct CanvasEntry {
        ui::Canvas* canvas = nullptr;
        int32_t order = 0;
    };

    void CollectCanvases(GameObject& object);
    void CollectElements(GameObject& node, const ui::RectPlacement& parent, float alpha, bool isCanvas);
    void Add(const math::Rect& rect, glm::vec4 color);
    void AddText(const std::string& text, const math::Rect& rect, glm::vec4 color, float fontSize,
                 ui::TextAnchor alignment);

    std::vector<CanvasEntry> m_canvases;
    std::vector<UiQuad> m_quads;
    std::vector<UiText> m_texts;
    std::string m_textChars;
};

}  // namespace engine::render
