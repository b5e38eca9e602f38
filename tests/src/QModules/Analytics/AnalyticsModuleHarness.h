/*
 * Sets up and drives one run of the analytics module for a test, with fakes the test can inspect
 * afterwards. A test adjusts the public fields first, then calls Start, which writes the settings
 * file and passes the fields on as services. After that it moves two separate clocks, frames and
 * the UTC time, and reads results from the fakes or from the module's core. The settings store is
 * the one part meant to outlive a run: handing it to another harness continues the same install.
 */
#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QModules/Analytics/AnalyticsCalendar.h"
#include "QModules/Analytics/AnalyticsModule.h"
#include "QModules/Analytics/AnalyticsModuleCore.h"
#include "QModules/Analytics/AnalyticsModuleSettings.h"
#include "QModules/Analytics/AnalyticsModuleTracker.h"
#include "QModules/Analytics/CustomTimeProvider.h"
#include "QModules/Analytics/PropertyValueText.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Record.h"
#include "engine/platform/MemoryAttribution.h"
#include "engine/platform/MemoryEventAnalytics.h"
#include "engine/platform/MemoryProductAnalytics.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/World.h"

namespace QModules::Analytics::testing {

// One run of the analytics module on a headless world, with in-memory services, a settings
// asset written for the test, and a UTC "now" that the test moves. A second harness made with
// the first one's store is the next run of the same install.
class AnalyticsModuleHarness {
public:
    // 2026-03-10 12:00:00 UTC, a Tuesday.
    static constexpr int64_t START_UNIX_SECONDS = 1'773'144'000;

    // Without an argument the harness gets an empty store, which is a fresh install. The UTC clock
    // begins at the same start time in each harness, so a second run has to advance it itself to
    // be later than the first.
    explicit AnalyticsModuleHarness(std::shared_ptr<engine::storage::MemorySettingsStore> store =
                                        std::make_shared<engine::storage::MemorySettingsStore>())
        : m_store(std::move(store)),
          m_root(std::filesystem::temp_directory_path() /
                 ("grvn-analytics-module-" + std::to_string(getpid()) + "-" + std::to_string(NextId()))),
          m_now(std::make_shared<CustomTimeProvider>(UnixSeconds(START_UNIX_SECONDS))) {
        settings.trackers = {"AnalyticsModuleTracker"};
        std::filesystem::create_directories(m_root / "Analytics");
        appInfo.productName = "Test Game";
        appInfo.version = "1.2.3";
        appInfo.deviceId = "device-1";
        appInfo.screenWidthPixels = 1080;
        appInfo.screenHeightPixels = 1920;
        appInfo.screenDpi = 420;
    }
    // The world goes first, so nothing in it is still running when its content directory is
    // deleted. A test may already have reset it to end the run early; resetting twice is harmless.
    ~AnalyticsModuleHarness() {
        world.reset();
        std::filesystem::remove_all(m_root);
    }
    AnalyticsModuleHarness(const AnalyticsModuleHarness&) = delete;
    AnalyticsModuleHarness& operator=(const AnalyticsModuleHarness&) = delete;

    // Takes fractions, so 0.5 gives half of TICKS_PER_SECOND past the epoch; anything finer than
    // one tick is cut off by the cast.
    static engine::DateTime UnixSeconds(double seconds) {
        return {engine::DateTime::UNIX_EPOCH_TICKS + static_cast<int64_t>(seconds * engine::DateTime::TICKS_PER_SECOND),
                engine::DateTimeKind::Utc};
    }

    // Writes the settings (unless `withSettings` is false) and starts the module.
    engine::Task<> Start(bool withSettings = true) {
        if (withSettings) {
            // Written anew on each call, so a change to the settings between two starts reaches
            // the second one. The temporary stream closes here, before the module starts.
            std::ofstream(m_root / "Analytics" / "Settings.json") << engine::json::ToText(settings);
        } else {
            // Also deletes an asset that an earlier Start wrote; it is no error if there was none.
            std::filesystem::remove(m_root / "Analytics" / "Settings.json");
        }
        AnalyticsModuleServices services;
        services.settingsStore = m_store;
        services.resources = std::make_shared<engine::assets::Resources>(m_root);
        services.productAnalytics = product;
        services.eventAnalytics = events;
        services.attribution = attribution;
        services.getAdvertisingIdentifier = getAdvertisingIdentifier;
        services.timeProvider = m_now;
        services.keys = keys;
        services.appInfo = appInfo;
        services.trackers = trackers;
        return AnalyticsModule::Initialize(world->App().Scenes(), std::move(services));
    }

    std::vector<engine::Ref<AnalyticsModule>> Modules() const {
        return world->App().Scenes().PersistentScene().FindComponents<AnalyticsModule>(true);
    }
    // Valid only once a Start has created the module: with no module in the persistent scene,
    // at(0) throws.
    AnalyticsModuleCore& Core() const { return *Modules().at(0)->Core(); }
    AnalyticsModuleTracker& ModuleTracker() const { return *Core().ModuleTracker(); }
    AnalyticsUserData& UserData() const { return ModuleTracker().userData(); }

    // Moves only the UTC time that the module reads for sessions and days. Stepping frames leaves
    // it alone, and this call runs no frame.
    void AdvanceSeconds(double seconds) {
        m_now->SetTime(
            engine::DateTime(m_now->time().Ticks() + static_cast<int64_t>(seconds * engine::DateTime::TICKS_PER_SECOND),
                             engine::DateTimeKind::Utc));
    }
    engine::DateTime Now() const { return m_now->time(); }
    void Frames(int64_t count = 1) { world->StepFrames(count); }

    std::vector<std::string> Sent() const { return product->EventNames(); }
    // The text of an event property of the product-analytics event sent `index`-th, or "<none>".
    static std::string Text(const engine::platform::AnalyticsProperties& properties, std::string_view key) {
        for (const auto& property : properties) {
            if (property.key == key) {
                if (const auto* text = std::get_if<std::string>(&property.value)) {
                    return *text;
                }
                if (const auto* integer = std::get_if<int64_t>(&property.value)) {
                    return std::to_string(*integer);
                }
                if (const auto* number = std::get_if<double>(&property.value)) {
                    return std::to_string(*number);
                }
                if (const auto* flag = std::get_if<bool>(&property.value)) {
                    return *flag ? "True" : "False";
                }
                return "<null>";
            }
        }
        return "<none>";
    }

    const std::shared_ptr<engine::storage::MemorySettingsStore>& Store() const { return m_store; }

    AnalyticsModuleSettings settings;
    AnalyticsServiceKeys keys{"test-key", "test-token"};
    AnalyticsAppInfo appInfo;
    std::vector<std::shared_ptr<ATrackerAsset<void>>> trackers;
    // Already completed, so the start does not wait here. A test that needs to stop the start at
    // this point puts in a task it completes later.
    std::function<engine::Task<std::string>()> getAdvertisingIdentifier = [] {
        return engine::Task<std::string>::FromResult("ad-id");
    };
    std::shared_ptr<engine::platform::MemoryProductAnalytics> product =
        std::make_shared<engine::platform::MemoryProductAnalytics>();
    std::shared_ptr<engine::platform::MemoryEventAnalytics> events =
        std::make_shared<engine::platform::MemoryEventAnalytics>();
    std::shared_ptr<engine::platform::MemoryAttribution> attribution =
        std::make_shared<engine::platform::MemoryAttribution>();
    // Held by pointer so that a test can reset it to end the run while the store and the fakes
    // stay readable.
    std::unique_ptr<engine::testing::World> world = std::make_unique<engine::testing::World>();

private:
    // Numbers the harnesses within one process, so that two runs alive in the same test have
    // separate directories.
    static int32_t NextId() {
        static int32_t id = 0;
        return ++id;
    }

    std::shared_ptr<engine::storage::MemorySettingsStore> m_store;
    std::filesystem::path m_root;
    std::shared_ptr<CustomTimeProvider> m_now;
};

}  // namespace QModules::Analytics::testing
