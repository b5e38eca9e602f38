/*
 * Runs the processor once with nothing held and once with a configuration held, reading the
 * counters of a fake loader. Each round builds its own objects, so the counters start at zero.
 */
#include <gtest/gtest.h>

#include <memory>

#include "QModules/EventsManager/EventBus.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/LoadConfigProcessor.h"
#include "src/Services/Configs/ConfigTestSupport.h"

namespace {

using GRVN::Services::Configs::Config;
using GRVN::Services::Configs::LoadConfigProcessor;
using QModules::GameConfiguration::ConfigLoader::ConfigData;

TEST(LoadConfigProcessorTest, LoadsOnlyWhenNoConfigurationIsHeldAndCancelsOnDispose) {
    for (const bool alreadyLoaded : {false, true}) {
        auto loader = std::make_shared<configtest::FakeConfigLoader>();
        if (alreadyLoaded) {
            loader->held = std::make_shared<const ConfigData>();
        }
        auto config = std::make_shared<Config>(std::make_shared<QModules::EventsManager::EventBus>(), loader, loader);
        LoadConfigProcessor processor(config, loader);

        processor.Initialize();
        EXPECT_EQ(loader->loads, alreadyLoaded ? 0 : 1) << alreadyLoaded;
        // Checked before Dispose, so the cancel counted below must come from Dispose, even in the
        // round that asked for no load.
        EXPECT_EQ(loader->cancels, 0);
        processor.Dispose();
        EXPECT_EQ(loader->cancels, 1);
    }
}

}  // namespace
