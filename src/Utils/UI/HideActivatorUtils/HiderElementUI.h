#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace Brivex::Game::UI::Utils {
class UIColorSwap;
}

namespace Brivex::Game::UI::Utils::HideActivatorUtils {

struct ColorElementUI {
    engine::Ref<engine::ui::Image> Image;
    glm::vec4 Color{1.0f};
};

struct ShaderElementUI {
    engine::Ref<UIColorSwap> ColorSwapUI;
    glm::vec4 Color{1.0f};
};

struct TextElementUI {
    engine::Ref<engine::ui::Text> Text;
    glm::vec4 Color{1.0f};
};

// One named look of a HideActivatorUI: the objects it shows and the colours it gives.
struct HiderElementUI {
    std::string StateId;
    std::vector<engine::Ref<engine::GameObject>> ObjectsToShow;
    std::vector<ColorElementUI> ColorsToChange;
    std::vector<ShaderElementUI> ShadersToChange;
    std::vector<TextElementUI> TextsToChange;
};

}  // namespace Brivex::Game::UI::Utils::HideActivatorUtils
