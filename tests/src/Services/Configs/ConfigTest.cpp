/*
 * Tests the configuration facade against the real loader, with text put in place by the shared
 * fixture. Loading makes the loader notify the facade, which takes the configuration over, logs
 * its version and sends an event on the bus, or sends an error event if the load was refused. The
 * fixture records those events in order, so each test can compare what was announced with what the
 * facade then returns. The facade hears the loader between its initialisation and its disposal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Services/Configs/Config.h"
#include "Services/Configs/Events/ConfigLoadedEvent.h"
#include "Services/Configs/Events/ErrorLoadingConfigEvent.h"
#include "src/Services/Configs/ConfigTestSupport.h"

namespace {

using configtest::ConfigText;
using GRVN::Services::Configs::Config;
using GRVN::Services::Configs::Events::ConfigLoadedEvent;
using GRVN::Services::Configs::Events::ErrorLoadingConfigEvent;

// The facade over the real loader, initialised, with the bus's two configuration events
// recorded.
class ConfigTest : public configtest::ConfigFixture {
protected:
    ConfigTest() {
        // The facade and the listeners are attached before any test loads a configuration, so no
        // event is missed.
        m_config->Initialize();
        m_bus->AddListener<ConfigLoadedEvent>([this](ConfigLoadedEvent event) {
            sent.push_back("ConfigLoadedEvent");
            loadedConfigs.push_back(event.config);
        });
        m_bus->AddListener<ErrorLoadingConfigEvent>(
            [this](ErrorLoadingConfigEvent) { sent.push_back("ErrorLoadingConfigEvent"); });
    }

    // The one loader fills two constructor parameters, so both roles share the same state.
    std::shared_ptr<Config> m_config = std::make_shared<Config>(m_bus, m_loader, m_loader);
    std::vector<std::string> sent;
    std::vector<const Config*> loadedConfigs;
};

TEST_F(ConfigTest, TakesTheLoadedConfigurationLogsItsVersionAndAnnouncesIt) {
    PutConfig(ConfigText(5, "B"));
    m_loader->Load();

    EXPECT_EQ(sent, std::vector<std::string>{"ConfigLoadedEvent"});
    // The event carries a pointer to the facade itself, which is compared by address.
    EXPECT_EQ(loadedConfigs, std::vector<const Config*>{m_config.get()});
    EXPECT_EQ(m_log.Lines(), Logged({"Config loaded: id=main, name=v5, patch=5"}));
    EXPECT_TRUE(m_config->ConfigLoaded());
    EXPECT_EQ(m_config->ConfigVariant(), "B");
    EXPECT_EQ(m_config->Version().patch, 5);
    EXPECT_EQ(m_config->Settings().playersHealth, 100);
}

TEST_F(ConfigTest, SendsErrorLoadingConfigEventForAPatchThatIsNotGreater) {
    struct Case {
        int32_t candidatePatch;
        std::vector<std::string> sent;
        int32_t versionAfter;
    };
    const std::vector<Case> cases = {
        {5, {"ErrorLoadingConfigEvent"}, 5},
        {6, {"ConfigLoadedEvent"}, 6},
    };
    for (const Case& c : cases) {
        // Forgets the previous pass, so that the base patch 5 loads again. Without it the pass
        // after patch 6 would start from a higher patch and refuse the base.
        m_loader->InvalidateConfig();
        PutConfig(ConfigText(5));
        m_loader->Load();
        // Drops the event and log line of the base load, leaving just what the candidate causes: 5
        // over 5 is refused, 6 over 5 is taken.
        sent.clear();
        m_log.Clear();

        PutConfig(ConfigText(c.candidatePatch));
        m_loader->Load();
        EXPECT_EQ(sent, c.sent) << c.candidatePatch;
        EXPECT_EQ(m_config->Version().patch, c.versionAfter) << c.candidatePatch;
    }
    // The log was cleared in each pass, so it holds the last candidate's line alone.
    EXPECT_EQ(m_log.Lines(), Logged({"Config loaded: id=main, name=v6, patch=6"}));
}

TEST_F(ConfigTest, EmptyTextLeavesTheFacadeUnloadedWithEmptyRows) {
    PutConfig("");
    m_loader->Load();

    EXPECT_EQ(sent, std::vector<std::string>{"ErrorLoadingConfigEvent"});
    EXPECT_EQ(m_log.Lines(), Logged({"[Configs]: Config is empty", "Error loading config: status code=0"}));
    EXPECT_FALSE(m_config->ConfigLoaded());
    EXPECT_EQ(m_config->ConfigVariant(), std::nullopt);
    // Reading settings before any successful load is allowed and gives zero and empty values.
    EXPECT_EQ(m_config->Settings().playersHealth, 0);
    EXPECT_EQ(m_config->Version().id, "");
    EXPECT_TRUE(m_config->Weapons().empty());
    EXPECT_TRUE(m_config->Levels().empty());
}

TEST_F(ConfigTest, LoadedTurnsTrueWithTheLoaderBeforeTheFacadeTakesTheConfiguration) {
    // Disposal detaches the facade, so the load below reaches the loader alone. The loaded flag
    // and the variant still follow the loader, while the version comes from what the facade itself
    // took.
    m_config->Dispose();
    PutConfig(ConfigText(2, "C"));
    m_loader->Load();

    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(m_config->ConfigLoaded());
    EXPECT_EQ(m_config->ConfigVariant(), "C");
    // Not taken yet: the rows still read empty rather than from a configuration never taken.
    EXPECT_EQ(m_config->Version().patch, 0);
}

TEST_F(ConfigTest, DisposedOrDestroyedFacadeNoLongerHearsTheLoader) {
    m_config->Dispose();
    m_loader->Load();
    auto other = std::make_unique<Config>(m_bus, m_loader, m_loader);
    other->Initialize();
    // Destroyed without a call to Dispose, so the destructor has to detach it; otherwise the next
    // load would notify a dead object.
    other.reset();
    PutConfig(ConfigText(1));
    m_loader->Load();
    EXPECT_TRUE(sent.empty());
}

}  // namespace
