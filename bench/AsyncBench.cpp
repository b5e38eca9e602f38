// Per-frame cost of the scheduler: idle waits scanned, tasks resumed every frame, and beside
// them the plain callback loop that resuming replaces.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/async/Awaitables.h"
#include "engine/async/CancellationSource.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Time.h"

namespace {

// A scheduler on a simulated clock, without an application around it. Each member is built from
// the one before it, so the declaration order matters. The benchmarks make their Frames before
// starting any task and time nothing but Run.
struct Frames {
    engine::SimulatedClock clock;
    engine::Time time{clock};
    engine::Scheduler scheduler{time};
    engine::Scheduler::Scope scope{scheduler};

    // One frame by hand. The clock moves first and Time begins its frame from it, so that the
    // scheduler then judges which waits are due by the new time.
    void Run() {
        clock.AdvanceFrame();
        time.BeginFrame();
        scheduler.DrainMainThreadQueue();
        scheduler.RunDue();
        scheduler.RunEndOfFrame();
    }
};

// A thousand million seconds is over 31 simulated years, so the wait never comes due while
// measuring and each frame pays only for passing it over.
engine::Task<> WaitLong() {
    co_await engine::WaitSeconds(1.0e9f);
}

// Never finishes by itself. It writes through a reference on every resume, so the counter must
// outlive the task; the benchmarks declare it before the vector of tasks.
engine::Task<> LoopEveryFrame(int64_t& counter) {
    while (true) {
        co_await engine::NextFrame();
        ++counter;
    }
}

// As a component's member coroutine is: each wait registers on the token and unregisters when
// resumed.
engine::Task<> LoopEveryFrameTied(engine::CancellationToken, int64_t& counter) {
    while (true) {
        co_await engine::NextFrame();
        ++counter;
    }
}

void BM_IdleWaitsPerFrame(benchmark::State& state) {
    Frames frames;
    std::vector<engine::Task<>> tasks;
    for (int64_t i = 0; i < state.range(0); ++i) {
        tasks.push_back(WaitLong());
    }
    for (auto _ : state) {
        frames.Run();
    }
    // Counts one item per wait per frame, so the rate can be compared between 100 and 1000 waits.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IdleWaitsPerFrame)->Arg(100)->Arg(1000);

void BM_NextFrameResumesPerFrame(benchmark::State& state) {
    Frames frames;
    int64_t counter = 0;
    std::vector<engine::Task<>> tasks;
    for (int64_t i = 0; i < state.range(0); ++i) {
        tasks.push_back(LoopEveryFrame(counter));
    }
    for (auto _ : state) {
        frames.Run();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NextFrameResumesPerFrame)->Arg(100)->Arg(1000);

void BM_NextFrameResumesWithTokenPerFrame(benchmark::State& state) {
    Frames frames;
    int64_t counter = 0;
    // One source per task, as if each belonged to its own component. The vector gets its full size
    // at once and is declared before the tasks, so it outlives them.
    std::vector<engine::CancellationSource> owners(static_cast<size_t>(state.range(0)));
    std::vector<engine::Task<>> tasks;
    for (const engine::CancellationSource& owner : owners) {
        tasks.push_back(LoopEveryFrameTied(owner.Token(), counter));
    }
    for (auto _ : state) {
        frames.Run();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NextFrameResumesWithTokenPerFrame)->Arg(100)->Arg(1000);

void BM_RawCallbacksPerFrame(benchmark::State& state) {
    int64_t counter = 0;
    // Copies the same lambda into every slot, so each call goes through a std::function and does
    // the same increment as a resumed task.
    std::vector<std::function<void()>> callbacks(static_cast<size_t>(state.range(0)), [&counter] { ++counter; });
    for (auto _ : state) {
        for (const auto& callback : callbacks) {
            callback();
        }
        // Forces the counter's value out to memory every frame, so the compiler can't merge the
        // increments of several frames.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawCallbacksPerFrame)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
