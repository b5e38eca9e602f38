/*
 * Follows the tracker's user record through a settings store held in memory. Constructing a
 * tracker either loads the stored record or creates one, and setting the current config rewrites
 * the stored JSON. The tests share one store between trackers to imitate successive runs, and
 * compare the stored text and log lines exactly, so member order and wording matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QModules/Analytics/PropertyMap.h"
#include "QModules/GameConfiguration/GameConfigurationTracker.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/LogCapture.h"

namespace {

using QModules::Analytics::PropertyMap;
using QModules::Analytics::PropertyValue;
using QModules::GameConfiguration::GameConfigurationTracker;

constexpr const char* KEY = "GameConfigurationModule_Analytics_UserData";

TEST(GameConfigurationTrackerTest, AFirstRunStoresAnUndefinedConfigAndEachReportReplacesIt) {
    auto store = std::make_shared<engine::storage::MemorySettingsStore>();
    // Created before the tracker, because the constructor itself logs the creation of the user.
    engine::testing::LogCapture log;
    GameConfigurationTracker tracker(store);
    EXPECT_EQ(tracker.userData().config, "UNDEFINED");
    EXPECT_EQ(store->GetString(KEY),
              R"({"storedSettingsKey":"GameConfigurationModule_Analytics_UserData","config":"UNDEFINED"})");
    // The log line carries the key and then, after a line break, the same JSON that was stored.
    EXPECT_EQ(log.Lines(engine::LogLevel::Info),
              std::vector<std::string>{std::string("<color=#00B6FF>[Analytics Module] </color>Creating new user (") +
                                       KEY + ")\n" + store->GetString(KEY)});

    tracker.SetCurrentConfig("B");
    EXPECT_EQ(store->GetString(KEY),
              R"({"storedSettingsKey":"GameConfigurationModule_Analytics_UserData","config":"B"})");
    // Setting the config updates the string in the store but requests no save, so persisting it is
    // left to others.
    EXPECT_EQ(store->SaveCount(), 0);
    PropertyMap properties;
    tracker.GetUserData().Populate(properties);
    // An assertion that ends the test, since the next line dereferences the pointer.
    ASSERT_NE(properties.Find("config"), nullptr);
    EXPECT_EQ(*properties.Find("config"), PropertyValue(std::string("B")));

    // A second tracker on the same store must pick up "B" instead of creating a new user.
    GameConfigurationTracker nextRun(store);
    EXPECT_EQ(nextRun.userData().config, "B");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(GameConfigurationTrackerTest, UnusableStoredDataIsReplacedByAFreshRecord) {
    struct Case {
        std::string stored;
        std::string error;
    };
    // The first record can be read but is turned down afterwards, so its message quotes the data.
    // The other two fail while being read, one as malformed JSON and one for holding a number
    // where config is text.
    const std::vector<Case> cases = {
        {R"({"storedSettingsKey":"k","config":""})",
         "Old user, but data is not valid!\nuserData: {\"storedSettingsKey\":\"k\",\"config\":\"\"}"},
        {"{not json", "Old user, but serialization failed!"},
        {R"({"config":7})", "Old user, but serialization failed!"},
    };
    for (const Case& c : cases) {
        // A new store and capture for each case keep its single expected error apart from the
        // others.
        auto store = std::make_shared<engine::storage::MemorySettingsStore>();
        store->SetString(KEY, c.stored);
        engine::testing::LogCapture log;
        GameConfigurationTracker tracker(store);
        EXPECT_EQ(tracker.userData().config, "UNDEFINED") << c.stored;
        EXPECT_EQ(log.Lines(engine::LogLevel::Error),
                  std::vector<std::string>{"<color=#00B6FF>[Analytics Module] </color>" + c.error});
        EXPECT_EQ(store->GetString(KEY),
                  R"({"storedSettingsKey":"GameConfigurationModule_Analytics_UserData","config":"UNDEFINED"})");
    }
}

}  // namespace
