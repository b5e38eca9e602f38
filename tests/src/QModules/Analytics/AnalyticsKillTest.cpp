#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "QModules/Analytics/AnalyticsModule.h"
#include "QModules/Analytics/AnalyticsModuleCore.h"
#include "QModules/Analytics/AnalyticsModuleSettings.h"
#include "QModules/Analytics/NoUserDataTrackerAsset.h"
#include "QModules/Analytics/TrackEventCacheDataQueue.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/json/JsonText.h"
#include "engine/json/Record.h"
#include "engine/json/Value.h"
#include "engine/platform/DesktopProductAnalytics.h"
#include "engine/platform/MemoryAttribution.h"
#include "engine/storage/SettingsStore.h"
#include "engine/testing/World.h"

namespace QModules::Analytics {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view EVENT_NAME = "queued_event";
constexpr int32_t KILLS = 120;
// Ids of one run start at run * RUN_STRIDE, so ids grow in the order they were tracked.
constexpr int64_t RUN_STRIDE = 1'000'000;

class KillTestTracker final : public NoUserDataTrackerAsset {
public:
    explicit KillTestTracker(std::shared_ptr<engine::storage::ISettingsStore> store)
        : NoUserDataTrackerAsset(std::move(store)) {}
    void Track(int64_t id) {
        m_data.Clear();
        m_data.Add("id", static_cast<int32_t>(id % RUN_STRIDE));
        m_data.Add("run", static_cast<int32_t>(id / RUN_STRIDE));
        TrackEvent(EVENT_NAME, &m_data, ETrackingEndpoint::AMPLITUDE);
    }

private:
    PropertyMap m_data;
};

// One run of the module in a child process: starts it on the stored settings in `directory`,
// then (unless draining) tracks one event a frame, appending each id to "confirmed" once the
// tracking call returned. Draining, it runs until the queue is empty. Never returns.
[[noreturn]] void RunChild(const fs::path& directory, int32_t run, bool drain) {
    engine::Log::SetConsoleEnabled(false);
    int exitCode = 0;
    {
        engine::testing::World world;
        auto store = std::make_shared<engine::storage::SettingsStore>(directory / "settings.db");
        auto tracker = std::make_shared<KillTestTracker>(store);
        AnalyticsModuleServices services;
        services.settingsStore = store;
        services.resources = std::make_shared<engine::assets::Resources>(directory / "content");
        services.productAnalytics = std::make_shared<engine::platform::DesktopProductAnalytics>(directory);
        services.attribution = std::make_shared<engine::platform::MemoryAttribution>();
        services.keys = {"key", "token"};
        services.appInfo = {"Kill Test", "1.0", "device", 1080, 1920, 420};
        services.trackers = {tracker};
        engine::Task<> start = AnalyticsModule::Initialize(world.App().Scenes(), std::move(services));
        if (world.Logs().Contains(engine::LogLevel::Error, "Saved data is corrupted")) {
            std::ofstream(directory / "corrupt") << run << '\n';
        }
        std::ofstream confirmed(directory / "confirmed", std::ios::app);
        const auto modules = world.App().Scenes().PersistentScene().FindComponents<AnalyticsModule>(true);
        AnalyticsModuleCore* core = modules.empty() ? nullptr : modules[0]->Core();
        for (int64_t frame = 0; frame < 200'000; ++frame) {
            if (drain) {
                if (frame > 2 && core != nullptr && core->PendingCount() == 0) {
                    break;
                }
            } else {
                const int64_t id = run * RUN_STRIDE + frame;
                tracker->Track(id);
                confirmed << id << '\n';
                confirmed.flush();
            }
            world.StepFrames(1);
        }
        exitCode = core != nullptr && core->PendingCount() == 0 ? 0 : 3;
    }
    _exit(exitCode);
}

// A property sent at once is a number; one replayed from the stored queue is its text.
std::optional<int64_t> Number(const engine::json::Value& value) {
    if (const std::string* text = value.AsString()) {
        return std::stoll(*text);
    }
    return value.AsInt64();
}

TEST(AnalyticsKillTest, EveryEventQueuedBeforeAKillIsSentInOrderAndTheStoredQueueNeverBreaks) {
    const fs::path directory = fs::temp_directory_path() / ("grvn-analytics-kill-" + std::to_string(getpid()));
    fs::remove_all(directory);
    fs::create_directories(directory / "content" / "Analytics");
    AnalyticsModuleSettings settings;
    settings.trackers = {"AnalyticsModuleTracker", "KillTestTracker"};
    // Attribution never answers; each run holds its first events for one frame, so the queue
    // is rarely empty when the kill comes.
    settings.maxWaitForInstallParameters = 0.0f;
    std::ofstream(directory / "content" / "Analytics" / "Settings.json") << engine::json::ToText(settings);

    std::mt19937 random(20261227);
    std::uniform_int_distribution<int32_t> delayMicroseconds(1'000, 150'000);
    for (int32_t run = 1; run <= KILLS; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RunChild(directory, run, false);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A run that ended by itself would not have been killed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run;
    }
    const pid_t drainer = fork();
    ASSERT_GE(drainer, 0);
    if (drainer == 0) {
        RunChild(directory, KILLS + 1, true);
    }
    int status = 0;
    ASSERT_EQ(waitpid(drainer, &status, 0), drainer);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the last run left events queued";
    EXPECT_FALSE(fs::exists(directory / "corrupt")) << "a run found the stored queue corrupt";

    {
        engine::storage::SettingsStore store(directory / "settings.db");
        const std::string queue = store.GetString(TrackEventCacheDataQueue::EVENTS_TO_TRACK_KEY);
        EXPECT_TRUE(engine::json::Parse(queue).has_value()) << queue;
    }

    std::vector<int64_t> confirmed;
    {
        std::ifstream in(directory / "confirmed");
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) {
                confirmed.push_back(std::stoll(line));
            }
        }
    }
    // Sent events in the order the product-analytics stand-in received them. A line cut short
    // by a kill is skipped: its event was not yet taken off the queue and went out again.
    std::vector<int64_t> sent;
    {
        std::ifstream in(directory / engine::platform::DesktopProductAnalytics::FILE_NAME);
        for (std::string line; std::getline(in, line);) {
            const std::optional<engine::json::Value> value = engine::json::Parse(line);
            if (!value || !value->IsObject()) {
                continue;
            }
            const engine::json::Value* event = value->Find("event");
            if (event == nullptr || event->AsString() == nullptr || *event->AsString() != EVENT_NAME) {
                continue;
            }
            const engine::json::Value* properties = value->Find("properties");
            ASSERT_NE(properties, nullptr) << line;
            const engine::json::Value* idValue = properties->Find("id");
            const engine::json::Value* runValue = properties->Find("run");
            ASSERT_TRUE(idValue != nullptr && runValue != nullptr) << line;
            const std::optional<int64_t> id = Number(*idValue);
            const std::optional<int64_t> run = Number(*runValue);
            ASSERT_TRUE(id && run) << line;
            sent.push_back(*run * RUN_STRIDE + *id);
        }
    }

    ASSERT_GT(confirmed.size(), static_cast<size_t>(KILLS)) << "too few events were tracked to test anything";
    const std::set<int64_t> sentIds(sent.begin(), sent.end());
    for (const int64_t id : confirmed) {
        EXPECT_TRUE(sentIds.count(id) == 1) << "event " << id << " was queued and never sent";
    }
    // First sends come in the order tracked; an event goes out twice only when a kill came
    // between its send and its removal from the queue.
    std::set<int64_t> seen;
    int64_t lastFirst = -1;
    size_t repeats = 0;
    for (const int64_t id : sent) {
        if (!seen.insert(id).second) {
            ++repeats;
            continue;
        }
        EXPECT_GT(id, lastFirst) << "event " << id << " went out before an older one";
        lastFirst = id;
    }
    EXPECT_LE(repeats, static_cast<size_t>(KILLS));
    RecordProperty("tracked", static_cast<int>(confirmed.size()));
    RecordProperty("sent", static_cast<int>(sent.size()));
    RecordProperty("repeats", static_cast<int>(repeats));
    std::cout << "tracked " << confirmed.size() << ", sent " << sent.size() << ", sent again " << repeats << '\n';
    fs::remove_all(directory);
}

}  // namespace
}  // namespace QModules::Analytics
