// Frame cost of a firefight: ten armed characters in the arena level, two lines of five facing
// each other 12 m apart, each asking every frame to fire at the one across. Their weapons mix
// the packaged rifle, submachine gun and shotgun, so bullets fly, hit bullet bodies and walls,
// weapons reload, and the pooled projectiles and effects come and go. Health is large enough
// that nobody dies, so every frame measured is a frame of the same fight.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "src/Support/CombatArena.h"

namespace {

constexpr int FIGHTERS_PER_SIDE = 5;
constexpr float LINE_SPACING = 4.0f;
constexpr float HALF_GAP = 6.0f;
constexpr float ENDLESS_HEALTH = 1e9f;
constexpr int WARM_UP_FRAMES = 100;

void BM_FirefightFrame(benchmark::State& state) {
    GRVN::Tests::CombatArena arena;
    const std::array<std::string, 3> weaponIds = {"rifle", "smg", "shotgun"};
    std::vector<GRVN::Tests::CombatArena::Fighter> west;
    std::vector<GRVN::Tests::CombatArena::Fighter> east;
    for (int i = 0; i < FIGHTERS_PER_SIDE; ++i) {
        const float z = (static_cast<float>(i) - (FIGHTERS_PER_SIDE - 1) * 0.5f) * LINE_SPACING;
        const auto weapon = arena.Weapon(weaponIds[static_cast<std::size_t>(i) % weaponIds.size()]);
        west.push_back(
            arena.SpawnFighter("West" + std::to_string(i), {-HALF_GAP, 0.0f, z}, 90.0f, weapon, ENDLESS_HEALTH));
        east.push_back(
            arena.SpawnFighter("East" + std::to_string(i), {HALF_GAP, 0.0f, z}, -90.0f, weapon, ENDLESS_HEALTH));
    }
    arena.SettleLooks();

    const auto fight = [&] {
        for (int i = 0; i < FIGHTERS_PER_SIDE; ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            // The results are not awaited, as a character's per-frame logic does not await them.
            (void)west[at].attack->TryToPerformAttack(GRVN::Game::Characters::Data::CharacterType::Police,
                                                      west[at].root->Name(), east[at].root->GetTransform().Position());
            (void)east[at].attack->TryToPerformAttack(GRVN::Game::Characters::Data::CharacterType::Police,
                                                      east[at].root->Name(), west[at].root->GetTransform().Position());
        }
        arena.Frame();
    };
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        fight();
    }
    for (auto _ : state) {
        fight();
    }
    state.counters["fighters"] = FIGHTERS_PER_SIDE * 2;
}
BENCHMARK(BM_FirefightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
