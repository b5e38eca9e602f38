// The frame cost of the district drawn in a window: the "Map" scene as the game runs it (the
// city, the street characters by the level's quotas, the crates, the traffic and the local
// player with its HUD and cameras), after a few simulated seconds have let everyone spawn, each
// frame run and then drawn (world and UI) and shown. Beside it, the same frame headless, so the
// window's share is the difference. Needs a display (run it under Xvfb: `xvfb-run -s "-screen 0
// 1280x720x24" build/.../WindowFrameBench`); without one it skips with a message.
// GRVN_WINDOW_BENCH_SCREENSHOT=FILE saves the last drawn frame as a PNG.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Project/GameRuntime.h"
#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/platform/DisplayDetection.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/Window.h"
#include "engine/render/WorldDrawList.h"

namespace {

constexpr int32_t WIDTH = 1280;
constexpr int32_t HEIGHT = 720;
constexpr int64_t SETTLING_FRAMES = 300;

// The district on the simulated clock with its own stored settings, removed afterwards.
class District {
public:
    District() : m_data(std::filesystem::temp_directory_path() / ("grvn-window-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(m_data);
        GRVN::Project::GameRuntimeOptions options;
        options.dataDirectory = m_data;
        options.resourcesRoot = std::filesystem::path(GRVN_CONTENT_DIR) / "Resources";
        m_game = std::make_unique<GRVN::Project::GameRuntime>(std::make_unique<engine::SimulatedClock>(), options);
    }
    ~District() {
        m_game.reset();
        std::filesystem::remove_all(m_data);
    }
    District(const District&) = delete;
    District& operator=(const District&) = delete;

    GRVN::Project::GameRuntime& Game() { return *m_game; }

    void Open(int32_t width, int32_t height) {
        m_game->Screen().SetResolution(width, height);
        m_game->Start();
        m_game->App().Scenes().LoadScene("Map");
        m_game->App().Run(SETTLING_FRAMES);
    }

private:
    std::filesystem::path m_data;
    std::unique_ptr<GRVN::Project::GameRuntime> m_game;
};

void BM_DistrictFrameInWindow(benchmark::State& state) {
    if (!engine::platform::HasDisplay()) {
        state.SkipWithError("no display: run this bench under Xvfb");
        return;
    }
    std::unique_ptr<engine::render::Window> window = engine::render::Window::Open("WindowFrameBench", WIDTH, HEIGHT);
    if (!window) {
        state.SkipWithError("no window could be opened on this display");
        return;
    }
    District district;
    district.Open(window->Width(), window->Height());
    GRVN::Project::GameRuntime& game = district.Game();
    engine::render::WorldDrawList world;
    engine::render::UiDrawList ui;
    // As the game's window run does: after the render system's visibility pass.
    game.App().AddPhaseCallback(engine::FramePhase::Render, engine::Delegate<>([&] {
                                    window->PollEvents();
                                    const engine::render::Camera* camera = game.Rendering().MainCamera().Get();
                                    world.Collect(game.Rendering(), camera);
                                    ui.Collect(game.App(), game.Screen(), camera);
                                    window->Present(world, ui);
                                }));
    for (auto _ : state) {
        game.App().RunFrame();
    }
    if (const char* screenshot = std::getenv("GRVN_WINDOW_BENCH_SCREENSHOT")) {
        window->RequestScreenshot(screenshot);
        game.App().RunFrame();
    }
    state.counters["shapes"] = static_cast<double>(world.Instances(engine::render::PrimitiveShape::Box).size() +
                                                   world.Instances(engine::render::PrimitiveShape::Capsule).size() +
                                                   world.Instances(engine::render::PrimitiveShape::Sphere).size());
}
BENCHMARK(BM_DistrictFrameInWindow)->Unit(benchmark::kMicrosecond);

void BM_DistrictFrameHeadless(benchmark::State& state) {
    District district;
    district.Open(WIDTH, HEIGHT);
    for (auto _ : state) {
        district.Game().App().RunFrame();
    }
}
BENCHMARK(BM_DistrictFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
