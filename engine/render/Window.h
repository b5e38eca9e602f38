#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::input {
class KeyInput;
class MouseTouchSource;
}  // namespace engine::input

namespace engine::render {

class UiDrawList;
class WorldDrawList;

// A desktop window with an OpenGL context. Headless runs have none. Its size in screen points
// is its size in window coordinates, with the origin at the lower-left corner.
class Window {
public:
    virtual ~Window() = default;

    // Handles the window's pending events; false once the user asked to close it.
    virtual bool PollEvents() = 0;
    // Clears the back buffer, draws the world as `world` has it, the UI over it (first drawn
    // lowest) and shows it.
    virtual void Present(const WorldDrawList& world, const UiDrawList& ui) = 0;
    // The next Present, once it has drawn, writes the picture to a PNG file at `path` (an 8-bit
    // RGB image of the window's pixels); logged whether it was written or not.
    virtual void RequestScreenshot(const std::string& path) = 0;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;

    // Where PollEvents reports the left mouse button and the pointer, in screen points; null
    // for nowhere. The source must stay alive until it is unset or the window is gone.
    virtual void SetMouseTouches(input::MouseTouchSource* mouse) = 0;
    // Where PollEvents reports the keys pressed and released (repeats left out); null for
    // nowhere. Losing the focus releases them all. The same lifetime rule applies.
    virtual void SetKeys(input::KeyInput* keys) = 0;

    // A window, or null (logged) when the build is headless or no display can be opened.
    static std::unique_ptr<Window> Open(const std::string& title, int32_t width, int32_t height);
};

}  // namespace engine::render
