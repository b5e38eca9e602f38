#pragma once

#include <glm/glm.hpp>

namespace GRVN::Game::UI::HUD {

// The on-screen movement stick. Direction is the thumb's deflection, length 0 to 1 (a drag
// beyond the rim is clamped to it); it returns to zero when the touch ends. The real HUD and
// touch scripts drive it through PointerDown, Drag and PointerUp. Main thread only.
class MovementJoystick {
public:
    const glm::vec2& Direction() const { return m_direction; }
    bool IsVisible() const { return m_visible; }
    // Hiding it ends a touch in progress.
    void SetVisible(bool visible);

    void PointerDown();
    // `normalizedDelta`: the thumb's offset from the stick's centre over the stick's radius.
    // Ignored without a touch or while hidden.
    void Drag(const glm::vec2& normalizedDelta);
    void PointerUp();

private:
    glm::vec2 m_direction{0.0f};
    bool m_touched = false;
    bool m_visible = true;
};

}  // namespace GRVN::Game::UI::HUD
