#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine::platform {
class Screen;
}

namespace engine::ui {

// One pointer (touch) event as the UI routes it.
struct PointerEventData {
    int32_t pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};
    // The screen the positions are on, for handlers that place the pointer in their own rect;
    // null when the sender has none. Valid for the call.
    const platform::Screen* screen = nullptr;
};

}  // namespace engine::ui
