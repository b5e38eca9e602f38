// Cost per event of the analytics module's two hot paths: tracking one event, which merges the
// module's 17 user properties and a game tracker's into it and sends it at once, and saving the
// stored queue of pending events to a settings file on disk, reported per queued event.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "QModules/Analytics/AnalyticsModule.h"
#include "QModules/Analytics/AnalyticsModuleCore.h"
#include "QModules/Analytics/AnalyticsModuleSettings.h"
#include "QModules/Analytics/NoUserDataTrackerAsset.h"
#include "QModules/Analytics/TrackEventCacheDataQueue.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedClock.h"
#include "engine/json/Record.h"
#include "engine/platform/IProductAnalytics.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using namespace QModules::Analytics;

// Takes every call and keeps nothing, so that only the module's own work is measured.
class DiscardingProductAnalytics final : public engine::platform::IProductAnalytics {
public:
    void SetLogging(bool /*enabled*/) override {}
    void Initialize(std::string_view /*apiKey*/) override {}
    void SetUserId(std::string_view /*userId*/) override {}
    void SetTrackingOptions(const TrackingOptions& /*options*/) override {}
    void ClearUserProperties() override {}
    void SetUserProperties(const engine::platform::AnalyticsProperties& properties) override {
        // Makes the compiler treat the properties as used, so that the work of building them can't
        // be optimised away although nothing reads them.
        benchmark::DoNotOptimize(properties.data());
    }
    void LogEvent(std::string_view /*eventName*/, const engine::platform::AnalyticsProperties& properties) override {
        benchmark::DoNotOptimize(properties.data());
    }
    void UploadEvents() override {}
    void LogRevenue(std::string_view /*productId*/, int32_t /*quantity*/, double /*price*/) override {}
};

// Plays the part of a game's own tracker, with one int, one string and one float as event data.
class BenchTracker final : public NoUserDataTrackerAsset {
public:
    explicit BenchTracker(std::shared_ptr<engine::storage::ISettingsStore> store)
        : NoUserDataTrackerAsset(std::move(store)) {
        // Filled once here and not in Track, so that the benchmark doesn't count building the
        // event's own data.
        m_data.Add("level", 3);
        m_data.Add("result", std::string("win"));
        m_data.Add("duration", 81.5f);
    }
    void Track() const { TrackEvent("game_level_completed", &m_data, ETrackingEndpoint::AMPLITUDE); }

private:
    PropertyMap m_data;
};

// Makes an empty directory for one benchmark. The process id keeps simultaneous runs apart, and
// remove_all clears what an earlier process with the same id may have left. The caller deletes the
// directory when it is done.
fs::path TempDirectory(const char* name) {
    const fs::path directory = fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
    fs::remove_all(directory);
    fs::create_directories(directory / "Analytics");
    return directory;
}

void BM_TrackEventWithUserData(benchmark::State& state) {
    // Console output would otherwise be part of the time measured for each event.
    engine::Log::SetConsoleEnabled(false);
    const fs::path directory = TempDirectory("grvn-analytics-bench");
    AnalyticsModuleSettings settings;
    settings.trackers = {"AnalyticsModuleTracker", "BenchTracker"};
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the module is initialised with resources rooted in this directory.
    std::ofstream(directory / "Analytics" / "Settings.json") << engine::json::ToText(settings);
    {
        // No log capture: the module's log lines would pile up over millions of events.
        engine::Application app(std::make_unique<engine::SimulatedClock>());
        // A store in memory keeps disk writes out of the cost per event. The tracker and the
        // module share it.
        auto store = std::make_shared<engine::storage::MemorySettingsStore>();
        auto tracker = std::make_shared<BenchTracker>(store);
        AnalyticsModuleServices services;
        services.settingsStore = store;
        services.resources = std::make_shared<engine::assets::Resources>(directory);
        services.productAnalytics = std::make_shared<DiscardingProductAnalytics>();
        services.keys = {"key", ""};  // attribution off: events go out at once
        services.appInfo = {"Bench", "1.0", "device", 1080, 1920, 420};
        // The list gets a copy of the shared pointer, so the local tracker stays usable in the
        // loop after services has been moved away.
        services.trackers = {tracker};
        AnalyticsModule::Initialize(app.Scenes(), std::move(services));
        for (auto _ : state) {
            tracker->Track();
        }
    }
    // Stands after the inner block, so that the application and the stores are gone before their
    // directory is removed.
    fs::remove_all(directory);
    state.SetItemsProcessed(state.iterations());
}

void BM_StoredQueueSave(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const fs::path directory = TempDirectory("grvn-analytics-queue-bench");
    {
        // Unlike the tracking benchmark, this one uses a store backed by a file, because writing
        // to disk is part of what it measures.
        auto store = std::make_shared<engine::storage::SettingsStore>(directory / "settings.db");
        TrackEventCacheDataQueue queue = TrackEventCacheDataQueue::Load(store);
        PropertyMap data;
        data.Add("level", 3);
        data.Add("result", std::string("win"));
        PropertyMap user;
        // 17 entries, as many as the module's own user properties, so that a queued event has a
        // realistic size.
        for (int32_t i = 0; i < 17; ++i) {
            user.Add("property_" + std::to_string(i), i);
        }
        const auto events = static_cast<int32_t>(state.range(0));
        for (int32_t i = 0; i < events; ++i) {
            // The queue is filled before timing starts and nothing is added inside the loop, which
            // times Save alone.
            queue.Enqueue("game_level_completed", &data, &user, ETrackingEndpoint::AMPLITUDE);
        }
        for (auto _ : state) {
            queue.Save();
        }
        // The rate flag multiplies the value by the iterations and divides by the time; the invert
        // flag turns that into seconds per event. With 100 events, 1000 iterations and 0.5 s, the
        // rate is 200,000 events a second and the counter shows 5 microseconds.
        state.counters["per_event"] = benchmark::Counter(
            static_cast<double>(events), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    fs::remove_all(directory);
}

BENCHMARK(BM_TrackEventWithUserData);
// The three queue lengths show how far a fixed cost per save is spread as the queue grows.
BENCHMARK(BM_StoredQueueSave)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
