#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/EnumNames.h"

namespace engine::input {

enum class TouchPhase : int32_t {
    // The finger touched the screen this frame.
    Began = 0,
    // It moved since the previous frame.
    Moved = 1,
    // It is down and did not move.
    Stationary = 2,
    // It left the screen this frame.
    Ended = 3,
    // The system took the touch away (no release to act on).
    Canceled = 4,
};

constexpr auto EnumEntries(TouchPhase) {
    return std::array{EnumEntry{TouchPhase::Began, "Began"}, EnumEntry{TouchPhase::Moved, "Moved"},
                      EnumEntry{TouchPhase::Stationary, "Stationary"}, EnumEntry{TouchPhase::Ended, "Ended"},
                      EnumEntry{TouchPhase::Canceled, "Canceled"}};
}

// One finger on the screen during the current frame, in screen points.
struct Touch {
    int32_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    // How far it moved since the previous frame.
    glm::vec2 deltaPosition{0.0f};
};

}  // namespace engine::input
