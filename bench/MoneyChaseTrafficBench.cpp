// The frame cost of the money chase as the game runs it headless, the "CMMapForTeams" scene
// built by its own builder and installer, with its traffic on (the packaged number of vehicles
// on the city's paths) beside the same scene with the traffic off, in one run. Traffic off is
// the packaged configuration with the city's level row asking for no vehicles, read from a copy
// of the packaged resources, so both runs build the scene the same way. Each measure starts
// after a few simulated seconds have let the teams, the street characters and the vehicles
// spawn and get going.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Game/Characters/NPC/Spawner/BotSpawner.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Game/Vehicles/VehiclesSpawner.h"
#include "Project/GameRuntime.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/di/Container.h"
#include "engine/di/ContextRegistry.h"

namespace {

constexpr const char* SCENE = "CMMapForTeams";
constexpr int64_t SETTLING_FRAMES = 300;

const std::filesystem::path PACKAGED_RESOURCES = std::filesystem::path(GRVN_CONTENT_DIR) / "Resources";

// A copy of the packaged resources under `root` whose level rows of the scene ask for no
// vehicles; false when the packaged configuration cannot be read or has no such row.
bool WriteResourcesWithoutTraffic(const std::filesystem::path& root) {
    std::filesystem::copy(PACKAGED_RESOURCES, root, std::filesystem::copy_options::recursive);
    const std::filesystem::path configFile = root / "Configs" / "GameConfig_A.json";
    std::ifstream in(configFile);
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(in, nullptr, false);
    if (config.is_discarded() || !config.contains("levels")) {
        return false;
    }
    bool found = false;
    for (auto& [id, row] : config["levels"].items()) {
        if (row.value("scene", "") == SCENE) {
            row["vehiclesAmount"] = 0;
            found = true;
        }
    }
    std::ofstream(configFile) << config.dump(2);
    return found;
}

void MoneyChaseFrame(benchmark::State& state, bool traffic) {
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("grvn-money-chase-traffic-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    GRVN::Project::GameRuntimeOptions options;
    options.dataDirectory = work / "data";
    options.resourcesRoot = PACKAGED_RESOURCES;
    if (!traffic) {
        options.resourcesRoot = work / "Resources";
        if (!WriteResourcesWithoutTraffic(options.resourcesRoot)) {
            state.SkipWithError("the packaged configuration has no level row for the city");
            std::filesystem::remove_all(work);
            return;
        }
    }
    {
        GRVN::Project::GameRuntime game(std::make_unique<engine::SimulatedClock>(), options);
        game.Start();
        game.App().Scenes().LoadScene(SCENE);
        game.App().Run(SETTLING_FRAMES);
        auto scene = game.Contexts().SceneContainer(*game.App().Scenes().ActiveScene());
        const auto vehicles = scene->Resolve<GRVN::Game::Vehicles::VehiclesSpawner>();
        const auto bots = scene->Resolve<GRVN::Game::Characters::NPC::Spawner::BotSpawner>();
        const auto players = scene->Resolve<GRVN::Game::Scene::IPlayersProviderService>();
        for (auto _ : state) {
            game.App().RunFrame();
        }
        state.counters["vehicles"] = static_cast<double>(vehicles->Vehicles().size());
        state.counters["street characters"] = static_cast<double>(bots->SpawnedBots().size());
        state.counters["players"] = static_cast<double>(players->SpawnedPlayers().size());
    }
    std::filesystem::remove_all(work);
}

void BM_MoneyChaseFrameTrafficOff(benchmark::State& state) {
    MoneyChaseFrame(state, false);
}
void BM_MoneyChaseFrameTrafficOn(benchmark::State& state) {
    MoneyChaseFrame(state, true);
}
BENCHMARK(BM_MoneyChaseFrameTrafficOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoneyChaseFrameTrafficOn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
