#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"

namespace engine::input {
class KeyInput;
class TouchInput;
}  // namespace engine::input
namespace engine::platform {
class Screen;
}

namespace GRVN::Game::UI::HUD {

class MovementJoystickView;

// A desktop's keys as a thumb on the movement stick: while W, A, S, D or the arrow keys are held
// it keeps a finger of its own pressed on the stick, at its centre first and from the next
// frame at the rim toward the keys' direction (opposite keys cancel out); when no such key is
// held, or they cancel out, the finger lifts. It presses nothing while the stick is hidden.
// The finger goes through the touches, so the stick sees it as any other.
class KeyboardMovementFinger : public engine::di::Injectable<KeyboardMovementFinger, engine::Behaviour> {
public:
    // Above the fingers scripts and the mouse use.
    static constexpr int32_t FINGER_ID = 20;

    void Construct(std::shared_ptr<engine::input::TouchInput> touches,
                   std::shared_ptr<engine::platform::Screen> screen);
    void SetStick(engine::Ref<MovementJoystickView> stick) { m_stick = std::move(stick); }

    // The unit direction the movement keys give, x right and y up; zero when none is held or
    // they cancel out.
    static glm::vec2 KeysDirection(const engine::input::KeyInput& keys);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Lift();

    std::shared_ptr<engine::input::TouchInput> m_touches;
    std::shared_ptr<engine::platform::Screen> m_screen;
    engine::Ref<MovementJoystickView> m_stick;
    glm::vec2 m_fingerAt{0.0f};
    bool m_pressed = false;
};

}  // namespace GRVN::Game::UI::HUD
