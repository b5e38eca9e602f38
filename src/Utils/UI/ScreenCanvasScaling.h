#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
class GameObject;
}

namespace GRVN::Utils::UI {

// How the game's screen canvases meet the screen: every screen and popup is laid out for a
// portrait phone of REFERENCE_RESOLUTION, and scaled so that this whole rect fits the screen
// (the smaller of the two ratios), whether the screen is a taller phone or a landscape window;
// the canvas grows in the other direction, where anchored elements spread out.
class ScreenCanvasScaling {
public:
    static constexpr glm::vec2 REFERENCE_RESOLUTION{1080.0f, 1920.0f};

    static engine::ui::CanvasScaler::Settings Settings();
    // Adds the scaler to the object of a root screen-space canvas.
    static engine::Ref<engine::ui::CanvasScaler> AddTo(engine::GameObject& canvasObject);
};

}  // namespace GRVN::Utils::UI
