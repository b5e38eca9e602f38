// The game's executable: a window on the real clock where there is a display, otherwise
// (or with --headless) the frame loop on the simulated clock.

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Auto-generated/Scenes.h"
#include "Project/GameRuntime.h"
#include "Project/StartUpScene.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RealClock.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/input/MouseTouchSource.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchScript.h"
#include "engine/platform/DisplayDetection.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/Window.h"
#include "engine/render/WorldDrawList.h"
#include "engine/ui/UiEventRouter.h"

namespace {

// Bounds a headless run that was given no --frames. Such a run has no window whose closing could
// end it, so it needs a limit of its own; a window run passes -1 in the same place.
constexpr int64_t DEFAULT_HEADLESS_FRAMES = 600;

// The parsed command line. The optional fields keep "not given" apart from every real value,
// because their defaults are chosen later: a missing frames becomes 600 in a headless run and -1
// in a window run, and a missing dataDirectory becomes the runtime's default directory.
struct Options {
    bool headless = false;
    bool help = false;
    std::optional<int64_t> frames;
    uint32_t seed = 1;
    std::optional<std::string> touches;
    std::optional<std::string> dataDirectory;
    bool traceEvents = false;
    std::optional<std::string> scene;
    // Frame, file: the window's picture at the end of that frame.
    std::vector<std::pair<int64_t, std::string>> screenshots;
};

const char* const USAGE =
    "Usage: grvn [--headless] [--frames N] [--seed N] [--touches FILE] [--data-dir DIR] [--trace-events]\n"
    "            [--scene NAME] [--screenshot FRAME:FILE]... [--help]\n"
    "  --headless   run without a window on the simulated clock (also when there is no display)\n"
    "  --frames N   stop after N frames (headless default: 600, ten simulated seconds)\n"
    "  --seed N     seed of the engine's random numbers (default 1)\n"
    "  --touches FILE  scripted touches, one command a line; a window run then takes them instead of\n"
    "               the mouse and runs on the simulated clock, so it plays the same way every time\n"
    "  --data-dir DIR  where the stored settings live (default $XDG_DATA_HOME/grvn or ~/.local/share/grvn)\n"
    "  --trace-events  log every scene load and the screens' events\n"
    "  --scene NAME  open this scene of the build list where start-up would open the lobby (after\n"
    "               Init and the consent step), e.g. Map for the district\n"
    "  --screenshot FRAME:FILE  save the window's picture at the end of frame FRAME as a PNG file\n"
    "               (repeatable; window runs only)\n"
    "  --help       show this text\n";

// Accepts the text only if all of it is one number of type T. Empty text, a leading blank or plus
// sign, and a value too large for T all give nullopt, and so does a minus sign when T is unsigned.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that doesn't fit, so the end
    // pointer has to be checked too: "12x" parses as 12 with end at the "x", and is refused here.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Returns nothing (after printing why) when the arguments are not understood.
std::optional<Options> ParseOptions(int argc, char** argv) {
    // A repeated option overwrites the earlier one, so "--seed 1 --seed 2" leaves 2, while each
    // --screenshot adds an entry.
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // An option that needs a value but comes last fails this test, so its branch never reads
        // past the arguments; it falls through to the last else.
        const bool hasValue = i + 1 < argc;
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on after --help, so a bad argument further along still ends the program
            // with code 2 instead of the help text.
            options.help = true;
        } else if (argument == "--frames" && hasValue) {
            // The ++i consumes the value, so the loop's own increment then lands on the next
            // option. The other options with a value do the same.
            options.frames = ParseNumber<int64_t>(argv[++i]);
            if (!options.frames || *options.frames < 0) {
                std::fprintf(stderr, "grvn: --frames needs a whole number of frames\n");
                return std::nullopt;
            }
        } else if (argument == "--seed" && hasValue) {
            const auto seed = ParseNumber<uint32_t>(argv[++i]);
            if (!seed) {
                std::fprintf(stderr, "grvn: --seed needs a whole number\n");
                return std::nullopt;
            }
            options.seed = *seed;
        } else if (argument == "--touches" && hasValue) {
            options.touches = argv[++i];
        } else if (argument == "--screenshot" && hasValue) {
            const std::string_view value = argv[++i];
            const std::size_t colon = value.find(':');
            // The first colon splits the value: "30:a:b.png" gives frame 30 and file "a:b.png".
            // Without a colon, substr takes the whole text, which is harmless because the test
            // below looks for npos before the value is used.
            const auto frame = ParseNumber<int64_t>(value.substr(0, colon));
            // Refuses a missing colon, an empty or negative frame, and an empty file name: in
            // "30:" the colon is at 2 and the size is 3, so colon + 1 == size.
            if (colon == std::string_view::npos || !frame || *frame < 0 || colon + 1 == value.size()) {
                std::fprintf(stderr, "grvn: --screenshot needs FRAME:FILE\n");
                return std::nullopt;
            }
            options.screenshots.emplace_back(*frame, std::string(value.substr(colon + 1)));
        } else if (argument == "--trace-events") {
            options.traceEvents = true;
        } else if (argument == "--scene" && hasValue) {
            options.scene = argv[++i];
            // Checked while parsing, so that a mistyped name stops the program before a runtime or
            // window is made, and the user sees the names that would work.
            if (!GRVN::Project::StartUpScene::IsInBuildList(*options.scene)) {
                std::fprintf(stderr, "grvn: --scene: no scene named '%s' in the build list; the scenes are:",
                             options.scene->c_str());
                for (std::string_view scene : k::Scenes::BUILD_LIST) {
                    // A string_view need not end in a null character, so the length is passed as
                    // the precision, which printf expects as an int.
                    std::fprintf(stderr, " %.*s", static_cast<int>(scene.size()), scene.data());
                }
                std::fputs("\n", stderr);
                return std::nullopt;
            }
        } else if (argument == "--data-dir" && hasValue) {
            options.dataDirectory = argv[++i];
        } else {
            std::fprintf(stderr, "grvn: unknown argument '%s'\n%s", argv[i], USAGE);
            return std::nullopt;
        }
    }
    return options;
}

// For the closing log line of both kinds of run; "none" stands in when no scene is active, so the
// pointer isn't followed.
std::string ActiveSceneName(engine::Application& application) {
    engine::Scene* scene = application.Scenes().ActiveScene();
    return scene ? scene->Name() : "none";
}

// Shared by both kinds of run, so that the same arguments give the game the same seed, directories
// and start-up scene with or without a window.
GRVN::Project::GameRuntimeOptions RuntimeOptions(const Options& options) {
    GRVN::Project::GameRuntimeOptions runtime;
    runtime.seed = options.seed;
    runtime.dataDirectory = options.dataDirectory ? std::filesystem::path(*options.dataDirectory)
                                                  : GRVN::Project::GameRuntime::DefaultDataDirectory();
    runtime.resourcesRoot = engine::assets::Resources::DefaultRoot();
    runtime.traceEvents = options.traceEvents;
    runtime.startUpScene = options.scene;
    return runtime;
}

// Returns the process exit code: 1 if the touch script can't be had, otherwise 0 once the frames
// have run.
int RunHeadless(const Options& options) {
    GRVN::Project::GameRuntime game(std::make_unique<engine::SimulatedClock>(), RuntimeOptions(options));
    if (options.touches) {
        // The script needs the game's event router, so it can be made only after the runtime; it
        // is installed before Start so that it is in place from the first frame.
        auto script = engine::input::TouchScript::FromFile(*options.touches, game.Router());
        if (!script) {
            return 1;
        }
        game.Touches().SetSource(std::move(script));
    }
    game.Start();
    engine::Application& application = game.App();
    const int64_t frames = application.Run(options.frames.value_or(DEFAULT_HEADLESS_FRAMES));
    engine::Log::Info(fmt::format("Headless run: {} frames, {:.2f} s simulated, active scene {}", frames,
                                  application.GetTime().RealtimeSinceStartup(), ActiveSceneName(application)));
    return 0;
}

// The UI lays out to the window, whatever size the user gives it.
void MatchScreenToWindow(engine::platform::Screen& screen, const engine::render::Window& window) {
    // Called every frame, so it sets the resolution only when a side differs and leaves the screen
    // alone in the usual frame.
    if (screen.Width() != window.Width() || screen.Height() != window.Height()) {
        screen.SetResolution(window.Width(), window.Height());
    }
}

int RunWindowed(const Options& options, std::unique_ptr<engine::render::Window> window) {
    // Both draw lists are declared before the game because the Render callback holds references to
    // them. Locals are destroyed in reverse order, so the lists outlast the application that
    // stores the callback.
    engine::render::UiDrawList drawList;
    engine::render::WorldDrawList worldList;
    std::unique_ptr<engine::Clock> clock;
    if (options.touches) {
        clock = std::make_unique<engine::SimulatedClock>();
    } else {
        clock = std::make_unique<engine::RealClock>();
    }
    GRVN::Project::GameRuntime game(std::move(clock), RuntimeOptions(options));
    engine::Application& application = game.App();
    application.GetTime().SetTargetFrameRate(60);
    if (options.touches) {
        auto script = engine::input::TouchScript::FromFile(*options.touches, game.Router());
        if (!script) {
            return 1;
        }
        game.Touches().SetSource(std::move(script));
    } else {
        // The touch input owns the source; the window feeds it until it is unset below.
        auto mouse = std::make_unique<engine::input::MouseTouchSource>();
        // The raw pointer must be taken before the std::move below, which leaves mouse null. From
        // here the window holds a pointer to an object that the game owns.
        window->SetMouseTouches(mouse.get());
        window->SetKeys(&game.Touches().Keys());
        game.Touches().SetSource(std::move(mouse));
    }
    // Done once before Start, so that the game starts with the window's real size and not only
    // from the first PlatformEvents phase on.
    MatchScreenToWindow(game.Screen(), *window);
    // The delegate captures this function's locals by reference, so the application must not run
    // frames after RunWindowed returns. The size is matched after polling, so a resize reported by
    // this poll counts in the same frame.
    application.AddPhaseCallback(engine::FramePhase::PlatformEvents, engine::Delegate<>([&] {
                                     if (!window->PollEvents()) {
                                         application.Quit();
                                     }
                                     MatchScreenToWindow(game.Screen(), *window);
                                 }));
    // After the render system's own callback: its visibility pass has run for this frame.
    application.AddPhaseCallback(engine::FramePhase::Render, engine::Delegate<>([&] {
                                     const int64_t frame = application.GetTime().FrameCount();
                                     // Several entries may name the same frame, and each gets its
                                     // own request. The requests come before the Present call that
                                     // shows this frame.
                                     for (const auto& [shotFrame, path] : options.screenshots) {
                                         if (shotFrame == frame) {
                                             window->RequestScreenshot(path);
                                         }
                                     }
                                     const engine::render::Camera* camera = game.Rendering().MainCamera().Get();
                                     worldList.Collect(game.Rendering(), camera);
                                     drawList.Collect(application, game.Screen(), camera);
                                     window->Present(worldList, drawList);
                                 }));
    game.Start();
    // Without --frames the limit is -1, meaning none: the run lasts until the PlatformEvents
    // callback calls Quit.
    const int64_t frames = application.Run(options.frames.value_or(-1));
    // The window is a parameter and outlives the local game, so it has to let go of the mouse
    // source and the key state before the game destroys them.
    window->SetMouseTouches(nullptr);
    window->SetKeys(nullptr);
    engine::Log::Info(
        fmt::format("Window closed after {} frames, active scene {}", frames, ActiveSceneName(application)));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        // Code 2 marks arguments that were not understood, apart from the 1 that a run returns
        // when its touch script fails.
        return 2;
    }
    if (options->help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    // With --headless the display is not even looked for, because the && stops at its first
    // operand.
    if (!options->headless && engine::platform::HasDisplay()) {
        // A failed Open gives a null pointer, which skips the return and falls through to the
        // headless run. The size is only the initial one, as the screen follows the window
        // afterwards.
        if (auto window = engine::render::Window::Open("GRVN", 1280, 720)) {
            return RunWindowed(*options, std::move(window));
        }
        engine::Log::Warning("Falling back to the headless run");
    }
    return RunHeadless(*options);
}
