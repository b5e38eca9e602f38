#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace engine {
class GameObject;
}
namespace engine::platform {
class Screen;
}

namespace GRVN::Game::UI::HUD {

// A stick's rect as its views measure touches: the screen point in the rect's own canvas
// units relative to its pivot, and its size. Nothing for an object that is not under a
// screen-space canvas, or whose rect has no area.
struct JoystickRect {
    glm::vec2 size{0.0f};
    // The screen point relative to the rect's pivot, in canvas units.
    glm::vec2 localPoint{0.0f};

    static std::optional<JoystickRect> Measure(const engine::GameObject& object, const engine::platform::Screen& screen,
                                               const glm::vec2& screenPoint);
    // Stick space: the local point shifted by half the size, so measured from the lower-left
    // corner when the pivot is centred.
    glm::vec2 StickPoint() const { return localPoint + 0.5f * size; }
    glm::vec2 Normalize(const glm::vec2& point) const { return point / size; }
};

}  // namespace GRVN::Game::UI::HUD
