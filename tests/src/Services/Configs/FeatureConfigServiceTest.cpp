/*
 * Checks when a feature service builds its data: at once if a configuration is already held,
 * otherwise on each ConfigLoadedEvent until it is disposed. A recording subclass writes each hook
 * call as a string into a list owned by the fixture, so one vector comparison checks both the
 * order and the number of calls. The loader is a fake whose held pointer a test sets directly, and
 * the event is sent by hand, so holding a configuration and announcing it are separate steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QModules/EventsManager/EventBus.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/Events/ConfigLoadedEvent.h"
#include "Services/Configs/FeatureConfigService.h"
#include "src/Services/Configs/ConfigTestSupport.h"

namespace {

using GRVN::Services::Configs::Config;
using GRVN::Services::Configs::FeatureConfigService;
using GRVN::Services::Configs::Events::ConfigLoadedEvent;
using QModules::EventsManager::EventBus;
using QModules::GameConfiguration::ConfigLoader::ConfigData;

class RecordingFeature : public FeatureConfigService {
public:
    RecordingFeature(std::shared_ptr<Config> facade, std::shared_ptr<EventBus> bus, std::vector<std::string>& calls)
        : FeatureConfigService(std::move(facade), std::move(bus)), m_calls(calls) {}

    using FeatureConfigService::ManageListeners;

protected:
    void InitializeFeature() override { m_calls.push_back("InitializeFeature"); }
    void DisposeFeature() override { m_calls.push_back("DisposeFeature"); }
    // The suffix marks a call made while the facade has no configuration, so building too early
    // breaks the vector comparison.
    void LoadConfigData() override {
        m_calls.push_back(config->ConfigLoaded() ? "LoadConfigData" : "LoadConfigData unloaded");
    }

private:
    // Refers to the fixture's list, so the entries can still be read after the feature is
    // destroyed.
    std::vector<std::string>& m_calls;
};

class FeatureConfigServiceTest : public ::testing::Test {
protected:
    void SendConfigLoaded() { m_bus->Send(ConfigLoadedEvent(m_config.get())); }

    std::shared_ptr<EventBus> m_bus = std::make_shared<EventBus>();
    std::shared_ptr<configtest::FakeConfigLoader> m_loader = std::make_shared<configtest::FakeConfigLoader>();
    // The fake implements both the loader and the provider interface, hence it is passed twice.
    std::shared_ptr<Config> m_config = std::make_shared<Config>(m_bus, m_loader, m_loader);
    std::vector<std::string> m_calls;
    std::unique_ptr<RecordingFeature> m_feature = std::make_unique<RecordingFeature>(m_config, m_bus, m_calls);
};

TEST_F(FeatureConfigServiceTest, BuildsAtOnceWhenLoadedAndDoesNotListen) {
    m_loader->held = std::make_shared<const ConfigData>();
    m_feature->Initialize();
    // A feature that had also subscribed would add a second LoadConfigData here.
    SendConfigLoaded();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"LoadConfigData", "InitializeFeature"}));
}

TEST_F(FeatureConfigServiceTest, WaitsForEveryConfigLoadedEventUntilDisposed) {
    m_feature->Initialize();
    EXPECT_EQ(m_calls, std::vector<std::string>{"InitializeFeature"});

    m_loader->held = std::make_shared<const ConfigData>();
    SendConfigLoaded();
    SendConfigLoaded();
    m_feature->Dispose();
    SendConfigLoaded();
    EXPECT_EQ(m_calls,
              (std::vector<std::string>{"InitializeFeature", "LoadConfigData", "LoadConfigData", "DisposeFeature"}));
}

TEST_F(FeatureConfigServiceTest, ManageListenersIgnoresRepeatsAndDestructionDetaches) {
    m_feature->ManageListeners(true);
    // If this repeat added a second subscription, one would survive the single detach below and
    // still answer the event.
    m_feature->ManageListeners(true);
    m_feature->ManageListeners(false);
    SendConfigLoaded();
    EXPECT_TRUE(m_calls.empty());

    m_feature->ManageListeners(true);
    // No Dispose first: the destructor alone has to detach, and the empty list also shows that
    // DisposeFeature is not called on this path.
    m_feature.reset();
    SendConfigLoaded();
    EXPECT_TRUE(m_calls.empty());
}

}  // namespace
