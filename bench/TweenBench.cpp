/*
 * Compares advancing many value tweens through the engine's manager with calling tweeny's
 * quadratic ease-out directly on as many floats. Both run with 100 and 1000 values and report
 * items per second, so the cost per value can be read across sizes.
 */
#include <benchmark/benchmark.h>
#include <tweeny/easing.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SimulatedClock.h"
#include "engine/tween/TweenManager.h"

namespace {

// One advance of N endless value tweens through the manager.
void BM_TweenManagerUpdate(benchmark::State& state) {
    engine::Application app(std::make_unique<engine::SimulatedClock>());
    engine::tween::TweenManager tweens(app);
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    for (float& value : values) {
        // The callback holds a reference into the vector, which must therefore not be resized
        // while the tweens live.
        tweens.Value(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; })
            .SetEase(engine::tween::Ease::OutQuad)
            .SetLoops(-1, engine::tween::LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenManagerUpdate)->Arg(100)->Arg(1000);

// The library's easing alone, over the same count of values: the floor of the manager's cost.
void BM_TweenyEasingRaw(benchmark::State& state) {
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    float t = 0.0f;
    for (auto _ : state) {
        // Steps like a 60 Hz frame and starts over from 0 after reaching 1, keeping the easing's
        // input in range.
        t = t >= 1.0f ? 0.0f : t + 1.0f / 60.0f;
        for (float& value : values) {
            value = tweeny::easing::quadraticOut.run(t, 0.0f, 1.0f);
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenyEasingRaw)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
