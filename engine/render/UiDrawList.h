#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/UiQuad.h"
#include "engine/render/UiText.h"
#include "engine/ui/RectPlacement.h"

namespace engine {
class Application;
class GameObject;
}  // namespace engine
namespace engine::platform {
class Screen;
}
namespace engine::ui {
class Canvas;
}  // namespace engine::ui

namespace engine::render {

class Camera;

// The UI of the open scenes as rectangles to fill, first drawn lowest. Root screen-space
// canvases that are active and enabled are taken in drawing order (see Canvas); inside each,
// every active, enabled Image gives its rect (its left part when its fill amount is below 1)
// and every Text with some text a label in its rect, its font size scaled to screen points by
// the canvas's vertical scale, rich-text tags (<b>, <i>, <size=..>, <color=..> and their
// closings) left out of its characters; both in their colour with the alpha of their canvas
// groups.
// Children come after their parent, later siblings after earlier ones. Rects with no area,
// labels of no size and fully transparent ones are left out.
// World-space root canvases are drawn too when a camera is given, before the screen ones and
// the farthest first: each as the camera sees a canvas turned to face it, its pivot at its
// object's world position projected to the screen and one canvas unit as long on screen as its
// object's world scale (x) in metres at that depth; canvases behind the camera are left out.
// The buffers are reused from one Collect to the next.
class UiDrawList {
public:
    // Replaces the list with the UI as it stands, seen through `camera` (may be null).
    void Collect(Application& application, const platform::Screen& screen, const Camera* camera = nullptr);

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
    struct WorldCanvasEntry {
        ui::Canvas* canvas = nullptr;
        float depth = 0.0f;
        ui::RectPlacement placement;
    };

    void CollectCanvases(GameObject& object);
    void AddWorldCanvas(ui::Canvas& canvas);
    void CollectElements(GameObject& node, const ui::RectPlacement& parent, float alpha, bool isCanvas);
    void Add(const math::Rect& rect, glm::vec4 color);
    void AddText(const std::string& text, const math::Rect& rect, glm::vec4 color, float fontSize,
                 ui::TextAnchor alignment);

    std::vector<CanvasEntry> m_canvases;
    std::vector<WorldCanvasEntry> m_worldCanvases;
    // Set for the length of a Collect.
    const Camera* m_camera = nullptr;
    const platform::Screen* m_screen = nullptr;
    std::vector<UiQuad> m_quads;
    std::vector<UiText> m_texts;
    std::string m_textChars;
};

}  // namespace engine::render
