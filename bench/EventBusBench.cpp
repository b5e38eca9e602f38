// Cost of one EventBus::Send of a value event to 10 listeners, beside a plain loop that calls the
// same 10 delegates directly; the program ends with the ratio of the two.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

#include "QModules/EventsManager/EventBus.h"
#include "RatioReporter.h"

namespace {

using QModules::EventsManager::EventBus;
using QModules::EventsManager::IEvent;

constexpr int LISTENER_COUNT = 10;
// These must match the benchmark function names exactly, because they are the names the results
// are looked up by in main.
constexpr const char* BUS_SEND = "BM_EventBusSend";
constexpr const char* DELEGATE_LOOP = "BM_DelegateLoop";

// Listeners take the event by value, so every call copies all of it. Only amount is read; the
// three floats give the copy a more realistic size.
struct DamageEvent : IEvent {
    int amount = 0;
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
};

struct Receiver {
    int total = 0;
    void OnDamage(DamageEvent event) { total += event.amount; }
};

// Each callback points into the receivers array of the same object, so a copied or moved Listeners
// would still call the old receivers. Both benchmarks therefore build it in place and leave it
// there.
struct Listeners {
    std::array<Receiver, LISTENER_COUNT> receivers{};
    std::array<EventBus::Callback<DamageEvent>, LISTENER_COUNT> callbacks;

    Listeners() {
        for (int i = 0; i < LISTENER_COUNT; ++i) {
            callbacks[i] = EventBus::Callback<DamageEvent>::From(&receivers[i], &Receiver::OnDamage);
        }
    }
};

void BM_EventBusSend(benchmark::State& state) {
    // Declared before the bus, so the receivers are still alive when the bus and its listener list
    // are destroyed.
    Listeners listeners;
    EventBus bus;
    for (const auto& callback : listeners.callbacks) {
        bus.AddListener<DamageEvent>(callback);
    }
    DamageEvent event;
    event.amount = 1;
    for (auto _ : state) {
        bus.Send(event);
        // Makes the totals count as written in each iteration, so the calls can't be folded
        // together or dropped.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners.receivers[0].total);
}

// The baseline: the same delegates and event without the bus, so the difference between the two
// results is what Send adds.
void BM_DelegateLoop(benchmark::State& state) {
    Listeners listeners;
    DamageEvent event;
    event.amount = 1;
    for (auto _ : state) {
        for (const auto& callback : listeners.callbacks) {
            callback(event);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(listeners.receivers[0].total);
}

BENCHMARK(BM_EventBusSend);
BENCHMARK(BM_DelegateLoop);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        const auto bus = reporter.Nanoseconds(BUS_SEND);
        const auto loop = reporter.Nanoseconds(DELEGATE_LOOP);
        // Either result can be absent, for example when a benchmark filter leaves one out, and
        // then no ratio is printed. With 30 ns for the bus and 20 ns for the loop the line shows
        // 1.50x.
        if (bus && loop) {
            std::printf("EventBus::Send to %d listeners / plain delegate loop: %.2fx (%.1f ns vs %.1f ns)\n",
                        LISTENER_COUNT, *bus / *loop, *bus, *loop);
        }
    });
}
