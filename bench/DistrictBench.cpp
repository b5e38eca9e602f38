// The frame cost of the district as the game runs it headless: the "Map" scene built by its own
// builder and installer (the city with its navigation mesh, the street characters by the
// level's quotas, the crates, the traffic and the local player with its HUD and cameras), after
// a few simulated seconds have let everyone spawn and start walking.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Game/Characters/NPC/Spawner/BotSpawner.h"
#include "Project/GameRuntime.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/di/Container.h"
#include "engine/di/ContextRegistry.h"

namespace {

constexpr int64_t SETTLING_FRAMES = 300;

void BM_DistrictFrame(benchmark::State& state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("grvn-district-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    {
        GRVN::Project::GameRuntimeOptions options;
        options.dataDirectory = data;
        options.resourcesRoot = std::filesystem::path(GRVN_CONTENT_DIR) / "Resources";
        GRVN::Project::GameRuntime game(std::make_unique<engine::SimulatedClock>(), options);
        game.Start();
        game.App().Scenes().LoadScene("Map");
        game.App().Run(SETTLING_FRAMES);
        auto scene = game.Contexts().SceneContainer(*game.App().Scenes().ActiveScene());
        const auto bots = scene->Resolve<GRVN::Game::Characters::NPC::Spawner::BotSpawner>();
        for (auto _ : state) {
            game.App().RunFrame();
        }
        state.counters["street characters"] = static_cast<double>(bots->SpawnedBots().size());
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_DistrictFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
