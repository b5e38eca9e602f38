/*
 * Checks that a loader hands the name of the loaded variant to the tracker it was built with, and
 * that a loader built without a tracker accepts the same call and changes nothing elsewhere.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QModules/GameConfiguration/ConfigLoader/ADataLoader.h"
#include "engine/storage/MemorySettingsStore.h"

namespace {

using QModules::GameConfiguration::GameConfigurationTracker;
using QModules::GameConfiguration::ConfigLoader::ADataLoader;

class TestLoader final : public ADataLoader {
public:
    explicit TestLoader(std::shared_ptr<GameConfigurationTracker> tracker) : ADataLoader(std::move(tracker)) {}
    bool IsValid(std::vector<std::string>& /*errors*/) const override { return true; }
};

TEST(ADataLoaderTest, ReportsTheLoadedVariantToItsTrackerIfItHasOne) {
    auto store = std::make_shared<engine::storage::MemorySettingsStore>();
    auto tracker = std::make_shared<GameConfigurationTracker>(store);
    const TestLoader loader(tracker);
    EXPECT_EQ(loader.tracker(), tracker);
    loader.SetCurrentConfig("A");
    EXPECT_EQ(tracker->userData().config, "A");

    // A null tracker is allowed: the call returns normally, and the first tracker still holds A
    // from above.
    const TestLoader withoutTracker(nullptr);
    withoutTracker.SetCurrentConfig("B");
    EXPECT_EQ(tracker->userData().config, "A");
}

}  // namespace
