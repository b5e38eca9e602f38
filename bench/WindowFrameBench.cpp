// The frame cost of the street scene drawn in a window: the city, the level's street quotas
// walking and an armed player, seen from above and behind the player as the game's camera sees
// it, each frame stepped and then drawn (world and UI) and shown. Beside it, the same frame
// stepped without drawing, so the window's share is the difference. Needs a display (run it
// under Xvfb: `xvfb-run -s "-screen 0 1280x720x24" build/.../WindowFrameBench`); without one it
// skips with a message. GRVN_WINDOW_BENCH_SCREENSHOT=FILE saves the last drawn frame as a PNG.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/platform/DisplayDetection.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/Window.h"
#include "engine/render/WorldDrawList.h"
#include "engine/runtime/EngineServices.h"
#include "src/Game/Characters/NPC/StreetSceneWorld.h"

namespace {

constexpr int32_t WIDTH = 1280;
constexpr int32_t HEIGHT = 720;
// Where the camera sits from the player, and how far it looks down.
const glm::vec3 CAMERA_OFFSET(0.0f, 22.0f, -13.0f);
constexpr float CAMERA_PITCH_DEGREES = 59.0f;

// The street scene with its player, the camera placed over the player's shoulder.
struct DistrictFrame {
    DistrictFrame() {
        const glm::vec3 spawn = scene.Levels().CurrentLevel().PlayerSpawnPosition[0][0];
        scene.SpawnPlayer(spawn);
        scene.spawner->Initialize();
        engine::Transform& camera = scene.cameras->MainCamera()->GetTransform();
        camera.SetPosition(spawn + CAMERA_OFFSET);
        camera.SetRotation(glm::angleAxis(glm::radians(CAMERA_PITCH_DEGREES), glm::vec3(1.0f, 0.0f, 0.0f)));
        scene.cameras->MainCamera()->SetAspect(static_cast<float>(WIDTH) / static_cast<float>(HEIGHT));
        scene.Frame(60);
    }

    GRVN::Tests::StreetSceneWorld scene;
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
    DistrictFrame district;
    engine::runtime::EngineServices& services = *district.scene.characters.services;
    services.Screen()->SetResolution(window->Width(), window->Height());
    engine::render::RenderSystem& rendering = *services.Rendering();
    engine::Application& application = district.scene.world().App();
    engine::render::WorldDrawList world;
    engine::render::UiDrawList ui;
    auto draw = [&] {
        window->PollEvents();
        const engine::render::Camera* camera = district.scene.cameras->MainCamera().Get();
        world.Collect(rendering, camera);
        ui.Collect(application, *services.Screen(), camera);
        window->Present(world, ui);
    };
    for (auto _ : state) {
        district.scene.Frame(1);
        draw();
    }
    if (const char* screenshot = std::getenv("GRVN_WINDOW_BENCH_SCREENSHOT")) {
        window->RequestScreenshot(screenshot);
        draw();
    }
    state.counters["shapes"] = static_cast<double>(world.Instances(engine::render::PrimitiveShape::Box).size() +
                                                   world.Instances(engine::render::PrimitiveShape::Capsule).size() +
                                                   world.Instances(engine::render::PrimitiveShape::Sphere).size());
}
BENCHMARK(BM_DistrictFrameInWindow)->Unit(benchmark::kMicrosecond);

void BM_DistrictFrameHeadless(benchmark::State& state) {
    DistrictFrame district;
    for (auto _ : state) {
        district.scene.Frame(1);
    }
}
BENCHMARK(BM_DistrictFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
