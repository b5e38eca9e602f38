#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace GRVN::Utils::UI {

// What scene and template builders use to lay out screens: elements under a canvas with a rect
// of their own. Buttons get a raycast-target image, so the UI router can hit them; images and
// labels made here are not raycast targets, so they never catch a press meant for what lies
// below.
class UiElementBuilder {
public:
    // A rect in its parent's: anchors and pivot as fractions, position and size in canvas units.
    struct Layout {
        glm::vec2 anchorMin{0.5f};
        glm::vec2 anchorMax{0.5f};
        glm::vec2 pivot{0.5f};
        glm::vec2 anchoredPosition{0.0f};
        glm::vec2 sizeDelta{100.0f};
    };

    // Centred on a point of the parent given as a fraction of its rect.
    static Layout At(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f));
    // Covering the parent's rect.
    static Layout Stretch();

    static engine::Ref<engine::GameObject> CreateRect(engine::GameObject& parent, const std::string& name,
                                                      const Layout& layout);
    static engine::Ref<engine::ui::Image> CreateImage(engine::GameObject& parent, const std::string& name,
                                                      const Layout& layout, const glm::vec4& color);
    static engine::Ref<engine::ui::Text> CreateLabel(engine::GameObject& parent, const std::string& name,
                                                     const Layout& layout, const std::string& text);
    // A button object named `name` with a raycast-target image and a child label "Label".
    static engine::Ref<engine::ui::Button> CreateButton(engine::GameObject& parent, const std::string& name,
                                                        const Layout& layout, const std::string& label);
};

}  // namespace GRVN::Utils::UI
