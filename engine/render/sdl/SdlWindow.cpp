/*
 * Opens an SDL window with an OpenGL 3.3 core context and runs its input and output. Window::Open
 * builds the parts in order of dependence and returns a window that owns them. PollEvents offers
 * each SDL event to three handlers, which ignore what is not theirs and forward the rest to the
 * mouse and key objects the caller has set. Present draws the world, lays the UI over it, saves a
 * screenshot if one was requested, and swaps the buffers.
 */
#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/KeyInput.h"
#include "engine/input/MouseTouchSource.h"
#include "engine/render/Window.h"
#include "engine/render/sdl/PngWriter.h"
#include "engine/render/sdl/UiRenderer.h"
#include "engine/render/sdl/WorldRenderer.h"

namespace engine::render {
namespace {

// How far in from the window's edges the gesture key holds its fingers, in screen points.
constexpr float GESTURE_INSET = 20.0f;

#ifndef GRVN_FONT_FILE
// Applies only when the build does not define a font path itself.
#define GRVN_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

std::optional<input::Key> KeyOf(SDL_Keycode code) {
    // SDL's letter codes are consecutive, and this arithmetic needs input::Key to list A to Z in
    // the same unbroken order: SDLK_c becomes A + 2.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<input::Key>(static_cast<int32_t>(input::Key::A) + (code - SDLK_a));
    }
    switch (code) {
        case SDLK_UP:
            return input::Key::Up;
        case SDLK_DOWN:
            return input::Key::Down;
        case SDLK_LEFT:
            return input::Key::Left;
        case SDLK_RIGHT:
            return input::Key::Right;
        case SDLK_SPACE:
            return input::Key::Space;
        case SDLK_RETURN:
            return input::Key::Enter;
        case SDLK_ESCAPE:
            return input::Key::Escape;
        case SDLK_TAB:
            return input::Key::Tab;
        // Both shift keys report as one, so users of KeyInput cannot tell them apart.
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return input::Key::Shift;
        default:
            return std::nullopt;
    }
}

// Owns the SDL window, the context and the video subsystem reference taken in Window::Open, and
// gives them back when destroyed. Either renderer may be null; Present then leaves that layer out.
class SdlWindow final : public Window {
public:
    SdlWindow(SDL_Window* window, SDL_GLContext context, std::unique_ptr<WorldRenderer> worldRenderer,
              std::unique_ptr<UiRenderer> uiRenderer)
        : m_window(window),
          m_context(context),
          m_worldRenderer(std::move(worldRenderer)),
          m_uiRenderer(std::move(uiRenderer)) {}
    ~SdlWindow() override {
        // Their GL objects go while the context still exists.
        m_worldRenderer.reset();
        m_uiRenderer.reset();
        // Reverse order of creation: the context before the window it was made for, and the
        // subsystem last, matching the SDL_InitSubSystem call in Open.
        SDL_GL_DeleteContext(m_context);
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool PollEvents() override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Returns at once, leaving any later events in SDL's queue.
            if (event.type == SDL_QUIT) {
                return false;
            }
            HandleMouse(event);
            HandleGestureKey(event);
            HandleKeys(event);
        }
        return true;
    }

    void Present(const WorldDrawList& world, const UiDrawList& ui) override {
        int drawableWidth = 0;
        int drawableHeight = 0;
        // The viewport is measured in drawable pixels, while the UI below is laid out in window
        // units; SDL may report different values for the two.
        SDL_GL_GetDrawableSize(m_window, &drawableWidth, &drawableHeight);
        glViewport(0, 0, drawableWidth, drawableHeight);
        glClearColor(0.12f, 0.13f, 0.16f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (m_worldRenderer) {
            m_worldRenderer->Draw(world);
        }
        if (m_uiRenderer) {
            m_uiRenderer->Draw(ui, {static_cast<float>(Width()), static_cast<float>(Height())});
        }
        // Must come after both layers and before the swap, after which the back buffer's contents
        // are undefined. Clearing the path makes one request give one picture.
        if (m_screenshotPath) {
            SaveScreenshot(*m_screenshotPath, drawableWidth, drawableHeight);
            m_screenshotPath.reset();
        }
        SDL_GL_SwapWindow(m_window);
    }

    // Only remembers the path; the next Present does the work. A second request before then
    // replaces the first.
    void RequestScreenshot(const std::string& path) override { m_screenshotPath = path; }

    void SetMouseTouches(input::MouseTouchSource* mouse) override { m_mouse = mouse; }
    void SetKeys(input::KeyInput* keys) override { m_keys = keys; }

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
    // Reads the back buffer, which holds the finished picture until the swap.
    void SaveScreenshot(const std::string& path, int32_t width, int32_t height) {
        m_screenshotPixels.resize(static_cast<std::size_t>(width) * height * 3);
        // Rows are packed without gaps. Under GL's default alignment of 4, a picture 5 pixels wide
        // would take 16 bytes a row instead of 15 and overrun the buffer.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, m_screenshotPixels.data());
        // GL's rows start at the bottom, a PNG's at the top.
        const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
        // Swaps rows from the outside in, stopping at the middle. With height 3, rows 0 and 2
        // change places and row 1 stays.
        for (int32_t row = 0; row < height / 2; ++row) {
            std::swap_ranges(m_screenshotPixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes),
                             m_screenshotPixels.begin() + static_cast<std::ptrdiff_t>((row + 1) * rowBytes),
                             m_screenshotPixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * rowBytes));
        }
        if (WritePng(path, width, height, m_screenshotPixels)) {
            Log::Info(fmt::format("Screenshot written: {}", path));
        }
    }

    // F1 held: three fingers in the window's top-left corner, with the mouse's own finger free.
    void HandleGestureKey(const SDL_Event& event) {
        // The type is tested before `event.key` is read, since SDL_Event is a union and other
        // events keep different data there. Repeats are dropped so a held key places the fingers
        // once.
        if (!m_mouse || (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || event.key.keysym.sym != SDLK_F1 ||
            event.key.repeat != 0) {
            return;
        }
        if (event.type == SDL_KEYUP) {
            m_mouse->LiftFingers();
            return;
        }
        // Screen points grow up, so the top edge is at Height(). In a window 720 high the fingers
        // rest at y 700 and x 20, 40 and 60.
        const float top = static_cast<float>(Height()) - GESTURE_INSET;
        m_mouse->HoldFingers({{GESTURE_INSET, top}, {2.0f * GESTURE_INSET, top}, {3.0f * GESTURE_INSET, top}});
    }

    void HandleKeys(const SDL_Event& event) {
        if (!m_keys) {
            return;
        }
        // Releases made while another window has the focus do not arrive here, so held keys would
        // otherwise stay down.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            m_keys->ReleaseAll();
            return;
        }
        if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || event.key.repeat != 0) {
            return;
        }
        // Keys that KeyOf does not map are dropped here, F1 among them, so the gesture key does
        // not reach KeyInput.
        if (const std::optional<input::Key> key = KeyOf(event.key.keysym.sym)) {
            if (event.type == SDL_KEYDOWN) {
                m_keys->Press(*key);
            } else {
                m_keys->Release(*key);
            }
        }
    }

    void HandleMouse(const SDL_Event& event) {
        if (!m_mouse) {
            return;
        }
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    m_mouse->ButtonDown(ScreenPoint(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion is passed on whether or not a button is down.
                m_mouse->MoveTo(ScreenPoint(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    m_mouse->ButtonUp(ScreenPoint(event.button.x, event.button.y));
                }
                break;
            case SDL_WINDOWEVENT:
                // The release would go to another window: the press ends without a click.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    m_mouse->Cancel();
                }
                break;
            default:
                break;
        }
    }

    // Window coordinates have their origin at the top-left corner, screen points at the
    // lower-left; both count pixels of the window.
    glm::vec2 ScreenPoint(int32_t x, int32_t y) const {
        // The extra 1 maps pixel rows onto pixel rows: in a window 600 high, y 0 becomes 599 and y
        // 599 becomes 0.
        return {static_cast<float>(x), static_cast<float>(Height() - 1 - y)};
    }

    SDL_Window* m_window;
    SDL_GLContext m_context;
    std::unique_ptr<WorldRenderer> m_worldRenderer;
    std::unique_ptr<UiRenderer> m_uiRenderer;
    // Borrowed, like `m_keys`: null until set, never deleted here, and used on each PollEvents, so
    // it must stay alive while it is set.
    input::MouseTouchSource* m_mouse = nullptr;
    std::optional<std::string> m_screenshotPath;
    // Kept between screenshots so its memory can be reused.
    std::vector<uint8_t> m_screenshotPixels;

    input::KeyInput* m_keys = nullptr;
};

}  // namespace

// Null when there is no video, window or context, and each of those exits undoes the steps before
// it. A missing renderer or font only logs a warning, and the window still opens.
std::unique_ptr<Window> Window::Open(const std::string& title, int32_t width, int32_t height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(fmt::format("No window: {}", SDL_GetError()));
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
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
    // Makes each swap wait for the display's refresh. This and the renderers below need the
    // context that SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(1);
    std::unique_ptr<WorldRenderer> worldRenderer = WorldRenderer::Create();
    if (!worldRenderer) {
        Log::Warning("The window shows no world: its renderer could not be made");
    }
    std::unique_ptr<GlyphAtlas> atlas = GlyphAtlas::Load(GRVN_FONT_FILE);
    if (!atlas) {
        Log::Warning("The window shows no text: its font could not be loaded");
    }
    // The atlas may be null here; the UI renderer then draws rectangles and no text.
    std::unique_ptr<UiRenderer> uiRenderer = UiRenderer::Create(std::move(atlas));
    if (!uiRenderer) {
        Log::Warning("The window shows no UI: its renderer could not be made");
    }
    return std::make_unique<SdlWindow>(window, context, std::move(worldRenderer), std::move(uiRenderer));
}

}  // namespace engine::render
