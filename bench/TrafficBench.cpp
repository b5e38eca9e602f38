// The frame cost of the city's street scene with its traffic on beside the same scene with it
// off, in one run: the spawner fills the paths with the level's packaged number of vehicles,
// which drive among the street characters while an armed player stands in the streets.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "src/Game/Vehicles/TrafficSceneWorld.h"

namespace {

void CityFrame(benchmark::State& state, bool traffic) {
    GRVN::Tests::TrafficSceneWorld scene;
    GRVN::Tests::StreetSceneWorld& street = scene.street;
    street.SpawnPlayer(street.Levels().CurrentLevel().PlayerSpawnPosition[0][0]);
    street.spawner->Initialize();
    if (traffic) {
        scene.spawner->Initialize();
    }
    // Everyone out and moving, the vehicles up to speed.
    street.Frame(200);
    for (auto _ : state) {
        street.Frame(1);
    }
    state.counters["characters"] = static_cast<double>(street.spawner->SpawnedBots().size());
    state.counters["vehicles"] = static_cast<double>(scene.spawner->Vehicles().size());
}

void BM_CityFrameTrafficOff(benchmark::State& state) {
    CityFrame(state, false);
}
void BM_CityFrameTrafficOn(benchmark::State& state) {
    CityFrame(state, true);
}
BENCHMARK(BM_CityFrameTrafficOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityFrameTrafficOn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
