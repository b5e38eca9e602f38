/*
 * Runs the analytics module on the desktop services with a real temporary directory and checks
 * what ends up on disk. The keys file goes in first, Create builds the services from that
 * directory, and the test swaps in a memory store, resources and fixed app data before starting
 * the module. Frames are stepped until the start completes. Once the world is gone, the event
 * files are read back as plain text and searched for expected events and for key values that must
 * be absent.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "QModules/Analytics/AnalyticsDesktopServices.h"
#include "QModules/Analytics/AnalyticsModule.h"
#include "QModules/Analytics/AnalyticsModuleSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopProductAnalytics.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/World.h"

namespace QModules::Analytics {
namespace {

namespace fs = std::filesystem;

TEST(AnalyticsDesktopServicesTest, ADesktopRunWritesTheLaunchEventsWithTheirUserPropertiesAndNoKeys) {
    // The process id keeps test processes that run side by side apart, and the removal below
    // clears what an earlier process with the same id may have left.
    const fs::path data = fs::temp_directory_path() / ("grvn-analytics-desktop-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    // The temporary stream closes at the end of this statement, so the keys are on disk before
    // Create gets the directory.
    std::ofstream(data / "analytics_keys.json") << R"({"productAnalyticsKey":"pk-1","attributionAppToken":"at-1"})";
    {
        engine::testing::World world;
        AnalyticsModuleServices services = AnalyticsDesktopServices::Create(data);
        services.settingsStore = std::make_shared<engine::storage::MemorySettingsStore>();
        services.resources = std::make_shared<engine::assets::Resources>();  // the packaged settings
        services.appInfo = {"Game", "1.0", "device-9", 1080, 1920, 420};
        engine::Task<> start = AnalyticsModule::Initialize(world.App().Scenes(), std::move(services));
        // The organic answer comes from the stand-in's thread and is handed over on a frame. The
        // simulated clock would reach the answer's time-out long before a busy machine runs that
        // thread, so each frame leaves it a millisecond of real time.
        for (int32_t frame = 0; frame < 600 && !start.IsCompleted(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            world.StepFrames(1);
        }
        ASSERT_TRUE(start.IsCompletedSuccessfully());
        EXPECT_TRUE(AnalyticsModule::GetUserData("adjust_network_init").has_value());
        world.StepFrames(5);
    }
    // The files are read only after the scope above has destroyed the world.
    std::ifstream in(data / engine::platform::DesktopProductAnalytics::FILE_NAME);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Streaming the whole text into the failure message shows what was written instead.
    EXPECT_NE(text.find(R"("event":"LAUNCH_FIRST_TIME")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("event":"INSTALL_PARAMETERS_RECEIVED")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("adjust_network_init":"Organic")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("uuid":"device-9")"), std::string::npos) << text;
    EXPECT_EQ(text.find("pk-1"), std::string::npos);
    std::ifstream attribution(data / engine::platform::DesktopAttribution::FILE_NAME);
    const std::string attributionText{std::istreambuf_iterator<char>(attribution), std::istreambuf_iterator<char>()};
    EXPECT_NE(attributionText.find(R"("event":"INSTALL_PARAMETERS_RECEIVED")"), std::string::npos);
    EXPECT_EQ(attributionText.find("at-1"), std::string::npos);
    fs::remove_all(data);
}

}  // namespace
}  // namespace QModules::Analytics
