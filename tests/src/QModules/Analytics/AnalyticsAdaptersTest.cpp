/*
 * Checks the adapters that carry analytics reports to outside services, using in-memory services
 * and stores that record what they receive. The attribution tests follow events out to the service
 * and answers back in: answers arrive on other threads, wait in a main thread queue and reach the
 * adapter's callback when that queue is drained. The remaining tests cover the product analytics
 * adapter, the parameter name rule, the settings asset and the lookup of service keys. Some tests
 * depend on state kept between steps, such as the stored list of sent events or the process
 * environment.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "QModules/Analytics/Adapters/AdjustAdapterEnabled.h"
#include "QModules/Analytics/Adapters/AmplitudeAdapterEnabled.h"
#include "QModules/Analytics/Adapters/AttributionHandOff.h"
#include "QModules/Analytics/Adapters/FirebaseAdapterEnabled.h"
#include "QModules/Analytics/AnalyticsModuleSettings.h"
#include "QModules/Analytics/AnalyticsModuleTracker.h"
#include "QModules/Analytics/AnalyticsSecrets.h"
#include "QModules/Analytics/CustomTimeProvider.h"
#include "QModules/Analytics/IAttributionData.h"
#include "QModules/Analytics/InstallParameters.h"
#include "engine/assets/Resources.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/platform/MemoryAttribution.h"
#include "engine/platform/MemoryProductAnalytics.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/World.h"

namespace QModules::Analytics {
namespace {

class AdjustAdapterTest : public ::testing::Test {
protected:
    AdjustAdapterTest() {
        // Day 2 still lies in the period when progression events are sent; a test moves it to 4 to
        // leave that period.
        m_tracker->userData().daysAfterInstall = 2;
        Make();
    }

    // Replaces the adapter while keeping the store, tracker and service, which imitates a new run
    // of the game on the same install. The old adapter is destroyed first, so two never exist at
    // once.
    void Make() {
        m_adapter.reset();
        m_adapter = std::make_unique<AdjustAdapterEnabled>(
            m_settings, m_tracker, [this](const IAttributionData& data) { m_networks.push_back(data.Network()); },
            m_attribution, m_store, m_queue);
    }

    // Lists the event tokens in the order the attribution service received them, over all adapters
    // made in the test, since the service is shared.
    std::vector<std::string> Tokens() const {
        std::vector<std::string> tokens;
        for (const auto& event : m_attribution->Events()) {
            tokens.push_back(event.eventToken);
        }
        return tokens;
    }

    std::shared_ptr<engine::storage::MemorySettingsStore> m_store =
        std::make_shared<engine::storage::MemorySettingsStore>();
    std::shared_ptr<AnalyticsModuleSettings> m_settings = std::make_shared<AnalyticsModuleSettings>();
    std::shared_ptr<AnalyticsModuleTracker> m_tracker = std::make_shared<AnalyticsModuleTracker>(
        m_store, std::make_shared<CustomTimeProvider>(engine::DateTime(0, engine::DateTimeKind::Utc)),
        AnalyticsAppInfo{"App", "1", "device", 0, 0, 0}, 300.0f);
    std::shared_ptr<engine::platform::MemoryAttribution> m_attribution =
        std::make_shared<engine::platform::MemoryAttribution>();
    // Nothing drains this queue by itself. The test that needs answers delivered uses a running
    // world's queue instead.
    engine::MainThreadQueue m_queue;
    std::vector<std::string> m_networks;
    // Declared last and therefore destroyed first, while the queue it was given and the m_networks
    // list its callback writes to still exist.
    std::unique_ptr<AdjustAdapterEnabled> m_adapter;
};

TEST_F(AdjustAdapterTest, ProgressionEventsGoOutOncePerInstallAndOnlyInTheFirstDays) {
    m_adapter->TrackEvent("D3PROGRESSION_TOP_5", nullptr);
    m_adapter->TrackEvent("D3PROGRESSION_TOP_5", nullptr);
    // Two identical calls leave one entry: the first is sent and recorded, the second finds its
    // name in the list.
    EXPECT_EQ(m_store->GetString(AdjustAdapterEnabled::PROGRESSION_EVENTS_TRACKED_KEY),
              R"({"list":["D3PROGRESSION_TOP_5"]})");
    EXPECT_EQ(m_store->SaveCount(), 1);  // saved at once

    Make();  // the next run reads what was sent
    m_adapter->TrackEvent("D3PROGRESSION_TOP_5", nullptr);
    m_tracker->userData().daysAfterInstall = 4;
    // On day 4 this is too late, so it is neither sent nor added to the stored list.
    m_adapter->TrackEvent("D3PROGRESSION_TOP_20", nullptr);
    m_adapter->TrackEvent("d3progression_top_50", nullptr);  // not a progression event: names match exactly
    // Five calls give two sent events: the first TOP_5, and the lower-case name, which goes out as
    // an ordinary event whatever the day.
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"D3PROGRESSION_TOP_5", "d3progression_top_50"}));
    // The list is unchanged, so ordinary events are not recorded as sent and may go out again.
    EXPECT_EQ(m_store->GetString(AdjustAdapterEnabled::PROGRESSION_EVENTS_TRACKED_KEY),
              R"({"list":["D3PROGRESSION_TOP_5"]})");
}

TEST_F(AdjustAdapterTest, ParametersTravelAsTextAndAdRevenueWithoutAValueIsZeroDollars) {
    PropertyMap parameters;
    parameters.Add("count", 3);
    // A value of std::monostate means the key is present without a value; it travels as the text
    // "null" and is not dropped.
    parameters.Add("none", std::monostate{});
    m_adapter->TrackEvent("event", &parameters);
    ASSERT_EQ(m_attribution->Events().size(), 1u);
    EXPECT_EQ(m_attribution->Events()[0].callbackParameters,
              (engine::platform::IAttribution::CallbackParameters{{"count", "3"}, {"none", "null"}}));

    m_adapter->AdRevenueTracked(std::nullopt, "network", "unit", "placement");
    ASSERT_EQ(m_attribution->AdRevenues().size(), 1u);
    // A missing amount is still reported, as 0.0, so the ad view itself isn't lost.
    EXPECT_EQ(m_attribution->AdRevenues()[0].amount, 0.0);
    EXPECT_EQ(m_attribution->AdRevenues()[0].currency, "USD");
    EXPECT_EQ(m_attribution->AdRevenues()[0].source, "ironsource_sdk");
}

TEST_F(AdjustAdapterTest, SettingsMapToTheServicesScaleAndOutOfRangeValuesFail) {
    EXPECT_EQ(AdjustAdapterEnabled::ToAdjustEnvironment(EnvironmentType::Development), 0);
    EXPECT_EQ(AdjustAdapterEnabled::ToAdjustEnvironment(EnvironmentType::Production), 1);
    EXPECT_EQ(AdjustAdapterEnabled::ToAdjustLogLevel(LogLevel::Verbose), 1);
    EXPECT_EQ(AdjustAdapterEnabled::ToAdjustLogLevel(LogLevel::Suppress), 7);
    EXPECT_THROW(AdjustAdapterEnabled::ToAdjustEnvironment(static_cast<EnvironmentType>(2)), std::out_of_range);
    // The number 7 is a valid result, reached from Suppress, but not a valid input: the conversion
    // shifts the scale, so the two sets of numbers must not be mixed.
    EXPECT_THROW(AdjustAdapterEnabled::ToAdjustLogLevel(static_cast<LogLevel>(7)), std::out_of_range);
}

TEST_F(AdjustAdapterTest, AReportArrivingDuringTheHandOffIsKeptAndTheLatestWins) {
    // The world supplies a main thread queue that is drained as its frames are stepped. It is
    // local to the test and goes before the fixture's members, so the adapter built on its queue
    // has to be reset before the test ends.
    engine::testing::World world;
    m_settings->adjustAndroidAppToken = "token";
    // Built here rather than with Make, because Make always passes the fixture's own queue. The
    // token is set first so that the adapter starts with it.
    m_adapter = std::make_unique<AdjustAdapterEnabled>(
        m_settings, m_tracker, [this](const IAttributionData& data) { m_networks.push_back(data.Network()); },
        m_attribution, m_store, world.App().GetScheduler().MainThread());
    InstallParameters parameters;
    m_adapter->Initialize(parameters);
    ASSERT_TRUE(m_attribution->IsStarted());
    EXPECT_EQ(m_attribution->Config()->appToken, "token");
    EXPECT_EQ(m_attribution->Config()->urlStrategy, "india");

    // Two services' threads answer before the main thread takes the first answer.
    std::vector<std::thread> threads;
    std::atomic<int32_t> answered = 0;
    for (const char* network : {"First", "Second"}) {
        threads.emplace_back([&, network] {
            engine::platform::AttributionData data;
            data.network = network;
            m_attribution->Answer(data);
            ++answered;
        });
        // Each thread is joined before the next one starts. The answers still come from threads
        // other than the main one, but "Second" is certain to be the later.
        threads.back().join();
    }
    // One frame is enough to take what is waiting. Both answers came before it, so "First" has
    // been replaced and the callback runs once.
    world.StepFrames(1);
    EXPECT_EQ(m_networks, (std::vector<std::string>{"Second"}));
    engine::platform::AttributionData third;
    third.network = "Third";
    m_attribution->Answer(third);
    // Once the waiting answer has been taken, a new one is handed over in its own right; only
    // answers still waiting are replaced.
    world.StepFrames(1);
    EXPECT_EQ(m_networks, (std::vector<std::string>{"Second", "Third"}));

    // The answer came before the wait ran out, so the wait releases nothing.
    world.StepSeconds(11);
    EXPECT_FALSE(parameters.canBeSent());

    // Once the adapter is gone, a late answer reaches nobody.
    m_adapter.reset();
    m_attribution->Answer(third);
    world.StepFrames(2);
    EXPECT_EQ(m_networks.size(), 2u);
}

TEST(AttributionHandOffTest, ManyThreadsDeliveringAtOnceHandOverTheLatestWithoutRaces) {
    engine::MainThreadQueue queue;
    std::vector<std::string> received;
    // Both callbacks write to the same list without a lock. That works because they run only
    // inside Drain on this thread, never on the delivering threads.
    auto handOff = AttributionHandOff::Create(
        queue, [&](const engine::platform::AttributionData& data) { received.push_back(data.network); },
        [&](const std::string& link) { received.push_back("link " + link); });
    std::vector<std::thread> threads;
    for (int32_t i = 0; i < 8; ++i) {
        threads.emplace_back([&handOff, i] {
            // Eight threads with 200 deliveries each make 1600 reports, all competing for the one
            // waiting place.
            for (int32_t n = 0; n < 200; ++n) {
                engine::platform::AttributionData data;
                data.network = std::to_string(i);
                handOff->Deliver(data);
            }
        });
    }
    // Every thread has to finish before the queue is counted; a delivery still under way would
    // make the numbers below uncertain.
    for (std::thread& thread : threads) {
        thread.join();
    }
    handOff->DeliverDeeplink("game://x");
    // The 1600 reports share a single queued job, and the link has a second one of its own.
    EXPECT_EQ(queue.PendingCount(), 2u);
    queue.Drain();
    // Which thread delivered last is not fixed, so only the number of entries is checked, not the
    // first entry's text.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1], "link game://x");
    handOff->Close();
    // After Close a delivery is dropped without an error, so the list still holds two entries
    // after another drain.
    handOff->Deliver({});
    queue.Drain();
    EXPECT_EQ(received.size(), 2u);
}

TEST(AnalyticsAdaptersTest, ProductAnalyticsStartsWithTheKeyAndTheTrackingOptions) {
    auto settings = std::make_shared<AnalyticsModuleSettings>();
    settings->amplitudeApiKey = "key";
    // The settings say what to track while the service's options say what to disable, so each
    // value is inverted: trackCarrier false becomes disableCarrier true, and trackCity true
    // becomes disableCity false.
    settings->trackCarrier = false;
    settings->trackCity = true;
    auto service = std::make_shared<engine::platform::MemoryProductAnalytics>();
    AmplitudeAdapterEnabled adapter(settings, std::string("player-7"), service);
    adapter.Initialize();
    EXPECT_EQ(service->ApiKey(), "key");
    EXPECT_EQ(service->UserId(), "player-7");
    EXPECT_EQ(service->GetTrackingOptions(),
              (engine::platform::IProductAnalytics::TrackingOptions{{"disableCity", false},
                                                                    {"disableIPAddress", false},
                                                                    {"disableIDFV", false},
                                                                    {"disableIDFA", false},
                                                                    {"disableCountry", false},
                                                                    {"disableCarrier", true},
                                                                    {"disableADID", false}}));

    PropertyMap user;
    user.Add("a", 1);
    PropertyMap data;
    data.Add("price", 4.99f);
    adapter.TrackEvent("first", &data, &user);
    adapter.TrackEvent("second", nullptr, nullptr);
    ASSERT_EQ(service->Events().size(), 2u);
    // The float 4.99f has to arrive as the double 4.99. Plain widening would give about
    // 4.98999977, which is not equal, so the conversion has to keep the decimal value.
    EXPECT_EQ(service->Events()[0].eventProperties, (engine::platform::AnalyticsProperties{{"price", 4.99}}));
    // Whole numbers are widened to 64 bits on the way to the service.
    EXPECT_EQ(service->Events()[0].userProperties, (engine::platform::AnalyticsProperties{{"a", int64_t{1}}}));
    EXPECT_TRUE(service->Events()[1].userProperties.empty());  // nothing left from the earlier event
}

TEST(AnalyticsAdaptersTest, SecondServiceParameterNamesFollowItsRule) {
    // A null error marks a name that has to be accepted; otherwise it is text the error log must
    // contain.
    struct Case {
        const char* name;
        const char* error;
    };
    // The long name is four runs of ten letters plus X, 41 characters, one over the limit of 40.
    // Digits and underscores are accepted after the first character, as in a1_b, but not as the
    // first.
    for (const Case& c :
         {Case{"level", nullptr}, Case{"a1_b", nullptr}, Case{"1level", "First character (1) must match [a-zA-Z] rule"},
          Case{"", "Length has to be between 1 and 40"},
          Case{"abcdefghijabcdefghijabcdefghijabcdefghijX", "Length has to be between 1 and 40"},
          Case{"_", "First character (_) must match [a-zA-Z] rule"}}) {
        // A capture for each case keeps one name's error from answering for the next.
        engine::testing::LogCapture logs;
        EXPECT_EQ(FirebaseAdapterEnabled::ValidateFirebaseParamName(c.name), c.error == nullptr) << c.name;
        if (c.error != nullptr) {
            EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, c.error)) << c.name;
        }
    }
}

TEST(AnalyticsSettingsTest, ValidityNamesMissingKeysAndAMissingAssetLoadsAsNone) {
    AnalyticsModuleSettings settings;
    std::vector<std::string> errors;
    EXPECT_FALSE(settings.IsValid(errors));
    // Both problems are reported in one call; the check doesn't stop at the first.
    EXPECT_EQ(errors, (std::vector<std::string>{"Invalid Amplitude key", "Adjust app token cannot be empty"}));
    settings.amplitudeApiKey = "k";
    // With Adjust switched off for Android its token is no longer required, so the empty token
    // stops being an error.
    settings.enableAdjustAndroid = false;
    EXPECT_TRUE(settings.IsValid(errors));
    // The same vector still held two errors from the first call, so IsValid has to clear what it
    // is given.
    EXPECT_TRUE(errors.empty());

    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("grvn-analytics-settings-" + std::to_string(getpid()));
    // The directory is never created, so there is no asset to read. Load answers with null and
    // doesn't throw, and callers have to check for it.
    EXPECT_EQ(AnalyticsModuleSettings::Load(engine::assets::Resources(empty)), nullptr);
    // The packaged asset reads, names the module's tracker and holds no key.
    const std::shared_ptr<AnalyticsModuleSettings> shipped = AnalyticsModuleSettings::Load(engine::assets::Resources());
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->trackers.at(0), "AnalyticsModuleTracker");
    EXPECT_TRUE(shipped->amplitudeApiKey.empty());
    EXPECT_TRUE(shipped->adjustAndroidAppToken.empty());
}

TEST(AnalyticsSecretsTest, KeysComeFromTheEnvironmentBeforeTheUntrackedFile) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("grvn-analytics-keys-" + std::to_string(getpid()) + ".json");
    std::ofstream(file) << R"({"productAnalyticsKey":"file-key","attributionAppToken":"file-token"})";
    // One variable is removed and the other set, so a single read shows both rules: the file's
    // value is used where the variable is missing, and the variable wins where both exist.
    unsetenv(std::string(AnalyticsSecrets::PRODUCT_ANALYTICS_KEY_VARIABLE).c_str());
    setenv(std::string(AnalyticsSecrets::ATTRIBUTION_APP_TOKEN_VARIABLE).c_str(), "env-token", 1);
    const AnalyticsServiceKeys keys = AnalyticsSecrets::Read(file);
    // The environment belongs to the whole process. Removing the variable keeps it out of later
    // tests, and the second read below needs it gone to come back empty.
    unsetenv(std::string(AnalyticsSecrets::ATTRIBUTION_APP_TOKEN_VARIABLE).c_str());
    EXPECT_EQ(keys.productAnalyticsKey, "file-key");
    EXPECT_EQ(keys.attributionAppToken, "env-token");
    std::filesystem::remove(file);
    // With neither variable nor file the read still succeeds and gives empty keys.
    const AnalyticsServiceKeys none = AnalyticsSecrets::Read(file);
    EXPECT_TRUE(none.productAnalyticsKey.empty());
    EXPECT_TRUE(none.attributionAppToken.empty());
}

}  // namespace
}  // namespace QModules::Analytics
