// The money chase as the game runs it headless: the "CMMapForTeams" scene from its own builder
// and installer (the city, every team of the packaged match, the street characters by the
// level's quotas, crates, traffic, carriers where the mode has them), on the simulated clock.
//
// BM_MoneyChaseCrowdFrame: the frame cost with 50, 100 and 200 characters on the city (the
// teams, the street characters and more walking civilians from the scene's own factory), so
// the growth with the crowd is seen.
// BM_MoneyChaseMatch: one whole match, from the scene's load to the close by the clock (three
// minutes of game time), with the wall time it took and the mean and worst frame cost.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/NPC/Civilians/BotCivilian.h"
#include "Game/Characters/NPC/Spawner/BotCivilianFactory.h"
#include "Game/Characters/NPC/Spawner/BotSpawner.h"
#include "Game/GameModes/ChasingMoney/IMatchStateProvider.h"
#include "Game/Level/IGameLevel.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Project/GameRuntime.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/di/ContextRegistry.h"

namespace {

using GRVN::Game::Characters::NPC::Civilians::BotCivilian;
using GRVN::Game::Characters::NPC::Civilians::CivilianSkinType;
using GRVN::Game::Characters::NPC::Spawner::BotCivilianFactory;
using GRVN::Game::Characters::NPC::Spawner::BotSpawner;
using GRVN::Game::GameModes::ChasingMoney::IMatchStateProvider;
using Clock = std::chrono::steady_clock;

constexpr const char* SCENE = "CMMapForTeams";
// Time for the teams and the street characters to spawn and start walking.
constexpr int64_t SETTLING_FRAMES = 300;
// Long enough for the added civilians' templates to load and for them to spread out.
constexpr int64_t CROWD_SETTLING_FRAMES = 120;
constexpr double FRAMES_PER_SECOND = 60.0;
// A match of the packaged configuration lasts three minutes; the run stops a little after that
// even when nothing closes it, so the bench also runs on a scene without a match controller.
constexpr double MATCH_SECONDS = 180.0;
constexpr double MATCH_SECONDS_MARGIN = 5.0;

// A game on the simulated clock with its own stored settings, removed again when it goes.
class HeadlessGame {
public:
    HeadlessGame()
        : m_data(std::filesystem::temp_directory_path() / ("grvn-money-chase-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(m_data);
        // The game's own log would bury the results.
        engine::Log::SetConsoleEnabled(false);
        GRVN::Project::GameRuntimeOptions options;
        options.dataDirectory = m_data;
        options.resourcesRoot = std::filesystem::path(GRVN_CONTENT_DIR) / "Resources";
        m_game = std::make_unique<GRVN::Project::GameRuntime>(std::make_unique<engine::SimulatedClock>(), options);
        m_game->Start();
        m_game->App().Scenes().LoadScene(SCENE);
    }
    ~HeadlessGame() {
        m_game.reset();
        engine::Log::SetConsoleEnabled(true);
        std::filesystem::remove_all(m_data);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Application& App() { return m_game->App(); }
    std::shared_ptr<engine::di::Container> Scene() {
        return m_game->Contexts().SceneContainer(*m_game->App().Scenes().ActiveScene());
    }

private:
    std::filesystem::path m_data;
    std::unique_ptr<GRVN::Project::GameRuntime> m_game;
};

// The team players, the street characters of the spawner and the extra civilians, alive or not,
// whose objects still exist.
std::size_t CharactersOnTheCity(engine::di::Container& scene,
                                const std::vector<engine::Ref<engine::GameObject>>& extra) {
    std::size_t count = scene.Resolve<BotSpawner>()->SpawnedBots().size();
    if (auto players = scene.TryResolve<GRVN::Game::Scene::IPlayersProviderService>()) {
        count += players->SpawnedPlayers().size();
    }
    return count +
           static_cast<std::size_t>(std::count_if(
               extra.begin(), extra.end(), [](const engine::Ref<engine::GameObject>& ref) { return ref.Get(); }));
}

void BM_MoneyChaseCrowdFrame(benchmark::State& state) {
    const auto target = static_cast<std::size_t>(state.range(0));
    HeadlessGame game;
    game.App().Run(SETTLING_FRAMES);
    auto scene = game.Scene();
    auto factory = scene->Resolve<BotCivilianFactory>();
    const auto& areas = scene->ResolveComponent<GRVN::Game::Level::IGameLevel>()->WalkableAreas();
    const engine::TransformRef parent = scene->ResolveComponent<GRVN::Game::Scene::IGameSceneProviders>()->Civilians();
    std::vector<engine::Ref<engine::GameObject>> extra;
    // Each civilian walks a path of the level, the paths taken in turn.
    for (std::size_t i = 0; CharactersOnTheCity(*scene, extra) < target && i < 4 * target; ++i) {
        GRVN::Game::Level::Paths::WalkableArea& area = *areas[i % areas.size()].Get();
        const GRVN::Game::Level::Paths::WalkingSpawnPoint spawn = area.GetRandomPositionAndWalkingPoint(false);
        auto task = factory->Create(CivilianSkinType::Unknown, spawn.position, parent);
        game.App().RunFrame();
        if (task.IsCompleted()) {
            if (auto civilian = task.Result().character) {
                civilian->GetComponent<BotCivilian>()->StartWalking(spawn.waypoint);
                extra.push_back(civilian);
            }
        }
    }
    game.App().Run(CROWD_SETTLING_FRAMES);
    for (auto _ : state) {
        game.App().RunFrame();
    }
    state.counters["characters"] = static_cast<double>(CharactersOnTheCity(*scene, extra));
}
BENCHMARK(BM_MoneyChaseCrowdFrame)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_MoneyChaseMatch(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        HeadlessGame game;
        engine::Application& app = game.App();
        // The load's own frames, until the match is announced (or, without a match controller,
        // until the spawns have settled).
        game.App().Run(1);
        auto scene = game.Scene();
        const auto match = scene->TryResolve<IMatchStateProvider>();
        while (match && !match->IsMatchActive() && app.GetTime().FrameCount() < SETTLING_FRAMES) {
            app.RunFrame();
        }
        const bool started = match && match->IsMatchActive();
        const auto lastFrame = app.GetTime().FrameCount() +
                               static_cast<int64_t>((MATCH_SECONDS + MATCH_SECONDS_MARGIN) * FRAMES_PER_SECOND);
        double totalFrameSeconds = 0.0;
        double worstFrameSeconds = 0.0;
        int64_t frames = 0;
        bool closed = false;
        while (!closed && app.GetTime().FrameCount() < lastFrame) {
            const Clock::time_point frameStart = Clock::now();
            app.RunFrame();
            const double seconds = std::chrono::duration<double>(Clock::now() - frameStart).count();
            totalFrameSeconds += seconds;
            worstFrameSeconds = std::max(worstFrameSeconds, seconds);
            ++frames;
            closed = started && !match->IsMatchActive();
        }
        const double meanFrameSeconds = frames > 0 ? totalFrameSeconds / static_cast<double>(frames) : 0.0;
        const double wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["wall s"] = wallSeconds;
        state.counters["match frames"] = static_cast<double>(frames);
        state.counters["game s"] = static_cast<double>(frames) / FRAMES_PER_SECOND;
        state.counters["mean frame us"] = 1e6 * meanFrameSeconds;
        state.counters["worst frame us"] = 1e6 * worstFrameSeconds;
        state.counters["closed"] = closed ? 1.0 : 0.0;
        std::printf(
            "Money chase match: %.2f s wall for %lld frames (%.1f s of game time); frame mean %.0f us, "
            "worst %.0f us\n",
            wallSeconds, static_cast<long long>(frames), static_cast<double>(frames) / FRAMES_PER_SECOND,
            1e6 * meanFrameSeconds, 1e6 * worstFrameSeconds);
    }
}
BENCHMARK(BM_MoneyChaseMatch)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
