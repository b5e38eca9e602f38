#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "QModules/Analytics/AnalyticsModule.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Analytics/AnalyticsService.h"
#include "Services/Analytics/AnalyticsTracker.h"
#include "Services/MetaProgress/IMetaProgressService.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/MemoryAttribution.h"
#include "engine/platform/MemoryEventAnalytics.h"
#include "engine/platform/MemoryProductAnalytics.h"
#include "engine/storage/SettingsStore.h"
#include "src/Support/ConsentModuleFixture.h"

namespace GRVN::Services::Analytics {
namespace {

class NoMetaProgress final : public MetaProgress::IMetaProgressService {
public:
    float GetMapProgress() const override { return 0.0f; }
    float CalcMapProgressDelta(int32_t) const override { return 0.0f; }
    float GetLastShownMapProgress() const override { return 0.0f; }
    void UpdateLastShownMapProgress() override {}
    void IncreaseGamesStarted() override {}
    void UpdateGameProgress(int32_t) override {}
    int32_t GetGamesPlayed() const override { return 0; }
    int32_t GetGamesWon() const override { return 0; }
    int32_t GetWinStreak() const override { return 0; }
    int32_t GetLossStreak() const override { return 0; }
};

template <typename T>
std::shared_ptr<T> Unowned(T& object) {
    // The aliasing constructor with an empty owner gives a pointer with no control block, so
    // dropping it deletes nothing. The object therefore has to outlive each holder of the pointer.
    return std::shared_ptr<T>(std::shared_ptr<T>(), &object);
}

// The game's packaged analytics settings, a key from the environment, in-memory services.
TEST(AnalyticsServiceTest, StartsTheModuleOnceWithTheConsentedIdentifierAndTheGamesTracker) {
    ::setenv("GRVN_PRODUCT_ANALYTICS_KEY", "test-key", 1);
    {
        // Declared first in the inner block, the world is destroyed last, after the service and
        // tracker that hold unowned pointers into it. The block also closes before the environment
        // key is removed.
        engine::testing::World world;
        ConsentTesting::ConsentModuleFixture consent(world);
        consent.store->SetInt("TOS_AND_PP_1_ACCEPTED", 1);
        // This identifier is the value looked for later, both among the user properties and in the
        // log lines.
        auto module = consent.MakeModule([] { return QModules::UserConsent::AdvertisingInfo{"7c1d-e2", false}; });
        module->Initialize();
        auto tracker = std::make_shared<AnalyticsTracker>();
        tracker->Construct(std::make_shared<QModules::EventsManager::EventBus>(), std::make_shared<NoMetaProgress>(),
                           consent.store, Unowned(world.App().GetTime()));
        auto productAnalytics = std::make_shared<engine::platform::MemoryProductAnalytics>();
        AnalyticsService service(
            Unowned(world.App().Scenes()), consent.store, {},
            std::make_shared<engine::assets::Resources>(std::filesystem::path(GRVN_CONTENT_DIR) / "Resources"),
            productAnalytics, std::make_shared<engine::platform::MemoryEventAnalytics>(),
            std::make_shared<engine::platform::MemoryAttribution>(), module, tracker);

        engine::Task<> start = service.Initialize();
        world.StepSeconds(1.0);
        ASSERT_TRUE(start.IsCompletedSuccessfully());
        EXPECT_TRUE(QModules::Analytics::AnalyticsModule::isInitialized());
        EXPECT_TRUE(tracker->ListenersAdded()) << "the module initialised the game's tracker";
        // An assertion rather than an expectation, because front() on an empty list is undefined.
        ASSERT_FALSE(productAnalytics->Events().empty());
        EXPECT_EQ(productAnalytics->EventNames().front(), "LAUNCH_FIRST_TIME");
        const engine::platform::AnalyticsProperties& user = productAnalytics->UserProperties();
        const auto identifier =
            std::find_if(user.begin(), user.end(), [](const auto& p) { return p.key == "idfa_gaid"; });
        // Stops the test here if the property is absent, since the end iterator must not be
        // dereferenced.
        ASSERT_NE(identifier, user.end());
        EXPECT_EQ(identifier->value, engine::platform::AnalyticsValue(std::string("7c1d-e2")))
            << "the identifier the consent module hands out";

        // Already running: at once, without a second start.
        engine::Task<> again = service.Initialize();
        // The world is not stepped after the second call, so the task has to be complete on
        // return.
        EXPECT_TRUE(again.IsCompletedSuccessfully());
        int32_t starts = 0;
        for (const std::string& line : world.Logs().Lines(engine::LogLevel::Info)) {
            starts += line.find("[AnalyticsInitialization] Initializing...") != std::string::npos ? 1 : 0;
        }
#ifdef GRVN_DEVELOPMENT_BUILD
        // The count is checked in development builds alone; elsewhere it is computed without being
        // tested.
        EXPECT_EQ(starts, 1);
#endif
        for (const std::string& line : world.Logs().Lines()) {
            EXPECT_EQ(line.find("7c1d-e2"), std::string::npos) << "the identifier is never logged: " << line;
        }
    }
    ::unsetenv("GRVN_PRODUCT_ANALYTICS_KEY");
}

}  // namespace
}  // namespace GRVN::Services::Analytics
