#include <SDL.h>
#include <SDL_opengl.h>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace engine::render {
namespace {

class SdlWindow final : public Window {
public:
    SdlWindow(SDL_Window* window, SDL_GLContext context) : m_window(window), m_context(context) {}
    ~SdlWindow() override {
        SDL_GL_DeleteContext(m_context);
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool PollEvents() override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                return false;
            }
        }
        return true;
    }

    void Present() override {
        glClearColor(0.12f, 0.13f, 0.16f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(m_window);
    }

    int32_t Width() const override {
        int width = 0;
        SDL_GetWindowSize(m_window, &width, nullptr);
        return width;
    }
    int32_t Height() const override {
        int height = 0;
        SDL_GetWindowSize(m_window, nullptr, &height);
        return height;
    }

private:
    SDL_Window* m_window;
    SDL_GLContext m_context;
};

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int32_t width, int32_t height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(fmt::format("No window: {}", SDL_GetError()));
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::Warning(fmt::format("No window: {}", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Warning(fmt::format("No OpenGL 3.3 context: {}", SDL_GetError()));
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    return std::make_unique<SdlWindow>(window, context);
}

}  // namespace engine::render
