#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/input/Key.h"

namespace engine::input {

enum class TouchCommandKind : int32_t {
    // Press on the centre of a named UI element, release it the next frame.
    Tap = 0,
    Press = 1,
    // Move the pressed finger to a point.
    Drag = 2,
    Release = 3,
    // Hold a key down, or let it go (the keys a desktop player would press).
    KeyDown = 4,
    KeyUp = 5,
};

constexpr auto EnumEntries(TouchCommandKind) {
    return std::array{EnumEntry{TouchCommandKind::Tap, "tap"},          EnumEntry{TouchCommandKind::Press, "press"},
                      EnumEntry{TouchCommandKind::Drag, "drag"},        EnumEntry{TouchCommandKind::Release, "release"},
                      EnumEntry{TouchCommandKind::KeyDown, "key down"}, EnumEntry{TouchCommandKind::KeyUp, "key up"}};
}

// One line of a touch script.
struct TouchCommand {
    int64_t frame = 0;
    TouchCommandKind kind = TouchCommandKind::Tap;
    // The element's object name, for taps.
    std::string objectName;
    // The point, for presses and drags.
    glm::vec2 position{0.0f};
    // The line of the script it came from (from 1), for error messages.
    int32_t line = 0;
    // The finger pressed, dragged or released; taps use finger 0.
    int32_t fingerId = 0;
    // The key, for key commands.
    Key key = Key::A;

    bool operator==(const TouchCommand&) const = default;
};

}  // namespace engine::input
