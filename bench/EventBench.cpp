// Cost of one engine::Event::Invoke to 10 member delegates, beside a plain loop that makes the
// same 10 member calls directly; the program ends with the ratio of the two.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

namespace {

constexpr int LISTENER_COUNT = 10;
constexpr const char* EVENT_INVOKE = "BM_EventInvoke";
constexpr const char* DIRECT_CALLS = "BM_DirectMemberCalls";

struct Receiver {
    int total = 0;
    // Out of line, so that the direct loop makes a real call per listener as the event does.
    [[gnu::noinline]] void OnDamage(int amount) { total += amount; }
};

void BM_EventInvoke(benchmark::State& state) {
    std::array<Receiver, LISTENER_COUNT> receivers{};
    engine::Event<int> event;
    for (Receiver& receiver : receivers) {
        event.Add(engine::Delegate<int>::From(&receiver, &Receiver::OnDamage));
    }
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(receivers[0].total);
}

void BM_DirectMemberCalls(benchmark::State& state) {
    std::array<Receiver, LISTENER_COUNT> receivers{};
    std::array<Receiver*, LISTENER_COUNT> targets{};
    for (int i = 0; i < LISTENER_COUNT; ++i) {
        targets[i] = &receivers[i];
    }
    for (auto _ : state) {
        for (Receiver* receiver : targets) {
            receiver->OnDamage(1);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(receivers[0].total);
}

BENCHMARK(BM_EventInvoke);
BENCHMARK(BM_DirectMemberCalls);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        const auto event = reporter.Nanoseconds(EVENT_INVOKE);
        const auto direct = reporter.Nanoseconds(DIRECT_CALLS);
        if (event && direct) {
            std::printf(
                "Event::Invoke to %d member delegates / plain loop of direct calls: %.2fx (%.1f ns vs %.1f ns)\n",
                LISTENER_COUNT, *event / *direct, *event, *direct);
        }
    });
}
