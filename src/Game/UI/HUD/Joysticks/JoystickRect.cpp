/*
 * Converts a screen point into a rect's own canvas units, so that stick maths does not depend on
 * the canvas scale.
 */
#include "Game/UI/HUD/Joysticks/JoystickRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace GRVN::Game::UI::HUD {

std::optional<JoystickRect> JoystickRect::Measure(const engine::GameObject& object,
                                                  const engine::platform::Screen& screen,
                                                  const glm::vec2& screenPoint) {
    const std::optional<engine::ui::RectPlacement> placement = engine::ui::RectTransform::PlacementOf(object, screen);
    // A zero scale would divide by zero below, and an empty size would do so in Normalize.
    if (!placement || placement->rect.width <= 0.0f || placement->rect.height <= 0.0f || placement->scale.x == 0.0f ||
        placement->scale.y == 0.0f) {
        return std::nullopt;
    }
    JoystickRect rect;
    rect.size = glm::vec2(placement->rect.width, placement->rect.height);
    // With origin (200, 100) and scale (2, 2), screen point (260, 140) becomes (30, 20).
    rect.localPoint = (screenPoint - placement->origin) / placement->scale;
    return rect;
}

}  // namespace GRVN::Game::UI::HUD
