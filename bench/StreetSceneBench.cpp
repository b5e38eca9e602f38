// The frame cost of a street scene on the city: the spawner fills the paths with street
// characters (the level's quotas, then more police levels and extra civilians up to about 100),
// all walking, while an armed player stands in the streets.

#include <benchmark/benchmark.h>

#include <memory>

#include "Game/Characters/NPC/Events/PoliceLevelChangedEvent.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "src/Game/Characters/NPC/StreetSceneWorld.h"

namespace {

constexpr std::size_t TARGET_CHARACTERS = 100;

void BM_StreetSceneFrame(benchmark::State& state) {
    GRVN::Tests::StreetSceneWorld scene;
    scene.SpawnPlayer(scene.Levels().CurrentLevel().PlayerSpawnPosition[0][0]);
    scene.spawner->Initialize();
    // Each raised level adds its quotas on top of those already walking.
    for (int32_t level = 2; level <= 4; ++level) {
        auto event = std::make_shared<GRVN::Game::Characters::NPC::Events::PoliceLevelChangedEvent>();
        event->level = level;
        scene.characters.bus->Send(std::move(event));
    }
    scene.Frame(3);
    // More civilians from the scene's own factory, each walking a path of the level.
    auto factory = scene.characters.container->Resolve<GRVN::Game::Characters::NPC::Spawner::BotCivilianFactory>();
    const auto& areas = scene.level->WalkableAreas();
    std::size_t characters = scene.spawner->SpawnedBots().size();
    for (std::size_t i = 0; characters < TARGET_CHARACTERS; ++i) {
        GRVN::Game::Level::Paths::WalkableArea& area = *areas[i % areas.size()];
        const GRVN::Game::Level::Paths::WalkingSpawnPoint spawn = area.GetRandomPositionAndWalkingPoint(false);
        auto task = factory->Create(GRVN::Game::Characters::NPC::Civilians::CivilianSkinType::Unknown, spawn.position,
                                    scene.sceneProviders->Civilians());
        scene.Frame(1);
        if (task.IsCompleted()) {
            if (auto civilian = task.Result().character) {
                civilian->GetComponent<GRVN::Game::Characters::NPC::Civilians::BotCivilian>()->StartWalking(
                    spawn.waypoint);
                ++characters;
            }
        }
    }
    scene.Frame(50);
    for (auto _ : state) {
        scene.Frame(1);
    }
    state.counters["characters"] = static_cast<double>(characters);
}
BENCHMARK(BM_StreetSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
