#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine::render {

// A desktop window with an OpenGL context. Headless runs have none.
class Window {
public:
    virtual ~Window() = default;

    // Handles the window's pending events; false once the user asked to close it.
    virtual bool PollEvents() = 0;
    // Clears the back buffer and shows it.
    virtual void Present() = 0;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;

    // A window, or null (logged) when the build is headless or no display can be opened.
    static std::unique_ptr<Window> Open(const std::string& title, int32_t width, int32_t height);
};

}  // namespace engine::render
