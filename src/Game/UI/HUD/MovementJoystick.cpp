/*
 * Keeps the stick's deflection between touch events; a drag counts only after a press made while
 * visible.
 */
#include "Game/UI/HUD/MovementJoystick.h"

namespace GRVN::Game::UI::HUD {

void MovementJoystick::SetVisible(bool visible) {
    m_visible = visible;
    if (!visible) {
        PointerUp();
    }
}

void MovementJoystick::PointerDown() {
    m_touched = m_visible;
}

void MovementJoystick::Drag(const glm::vec2& normalizedDelta) {
    if (!m_touched) {
        return;
    }
    const float length = glm::length(normalizedDelta);
    // Only longer drags are divided, so (3, 4) becomes (0.6, 0.8) and a zero drag never divides by
    // zero.
    m_direction = length > 1.0f ? normalizedDelta / length : normalizedDelta;
}

void MovementJoystick::PointerUp() {
    m_touched = false;
    m_direction = glm::vec2(0.0f);
}

}  // namespace GRVN::Game::UI::HUD
