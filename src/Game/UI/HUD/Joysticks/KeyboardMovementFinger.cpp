/*
 * Turns held movement keys into one synthetic touch. Each Update weighs the keys and the stick's
 * screen circle against m_pressed, so the finger goes down once, moves only when its target
 * changes, and lifts when either the direction or the circle is gone. OnDisable lifts it too,
 * since no further Update would.
 */
#include "Game/UI/HUD/Joysticks/KeyboardMovementFinger.h"

#include <utility>

#include "Game/UI/HUD/Joysticks/MovementJoystickView.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Screen.h"

namespace GRVN::Game::UI::HUD {

using engine::input::Key;

void KeyboardMovementFinger::Construct(std::shared_ptr<engine::input::TouchInput> touches,
                                       std::shared_ptr<engine::platform::Screen> screen) {
    m_touches = std::move(touches);
    m_screen = std::move(screen);
}

glm::vec2 KeyboardMovementFinger::KeysDirection(const engine::input::KeyInput& keys) {
    const auto held = [&keys](Key a, Key b) { return keys.IsHeld(a) || keys.IsHeld(b) ? 1.0f : 0.0f; };
    const glm::vec2 direction(held(Key::D, Key::Right) - held(Key::A, Key::Left),
                              held(Key::W, Key::Up) - held(Key::S, Key::Down));
    // Zero is returned as it is because normalising it would divide by zero. D with W gives (1,
    // 1), scaled to about (0.71, 0.71), so diagonals reach no further than straight directions.
    return direction == glm::vec2(0.0f) ? direction : glm::normalize(direction);
}

void KeyboardMovementFinger::Update() {
    if (!m_touches || !m_screen) {
        return;
    }
    const glm::vec2 direction = KeysDirection(m_touches->Keys());
    const MovementJoystickView* stick = m_stick.Get();
    const auto circle = stick && stick->IsEnabled() && stick->GetGameObject().ActiveInHierarchy()
                            ? stick->ScreenCircleOn(*m_screen)
                            : std::nullopt;
    if (direction == glm::vec2(0.0f) || !circle) {
        Lift();
        return;
    }
    if (!m_pressed) {
        m_pressed = true;
        m_fingerAt = circle->centre;
        m_touches->Press(FINGER_ID, m_fingerAt);
        return;
    }
    // Worked out afresh each frame, so the finger follows a stick that moves or resizes. With
    // centre (200, 200), radius 80 and D held, the target is (280, 200).
    const glm::vec2 target = circle->centre + direction * circle->radius;
    if (target != m_fingerAt) {
        m_fingerAt = target;
        m_touches->Move(FINGER_ID, target);
    }
}

void KeyboardMovementFinger::OnDisable() {
    Lift();
}

void KeyboardMovementFinger::Lift() {
    if (m_pressed && m_touches) {
        m_touches->Release(FINGER_ID);
    }
    // Cleared in every case, so repeated calls release the finger only once per press.
    m_pressed = false;
}

}  // namespace GRVN::Game::UI::HUD
