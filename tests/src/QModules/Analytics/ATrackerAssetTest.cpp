/*
 * Checks how trackers pass their reports to whoever listens, how user data is first loaded, and
 * how the property map treats keys. Trackers don't hold a listener: reports go through static
 * callback lists on ATrackerAsset, one for events and one for revenue, shared by the whole
 * process. The fixture subscribes to the event list only when a test asks for it, keeps copies of
 * what arrives, and clears both lists after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QModules/Analytics/ATrackerAsset.h"
#include "QModules/Analytics/NoUserDataTrackerAsset.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/LogCapture.h"

namespace QModules::Analytics {
namespace {

// Gives the tests public calls with fixed arguments for the base class's tracking methods. Its
// class name appears in the expected error text, so renaming it breaks that test.
class SampleTracker final : public NoUserDataTrackerAsset {
public:
    explicit SampleTracker(std::shared_ptr<engine::storage::ISettingsStore> store)
        : NoUserDataTrackerAsset(std::move(store)) {}
    void Event(const PropertyMap* data) const { TrackEvent("LEVEL_DONE", data, ETrackingEndpoint::AMPLITUDE); }
    void Progression() const { TrackProgressionEvent(EProgressionEvent::D3PROGRESSION_TOP_20, nullptr); }
    void Revenue() const { TrackRevenue("coins", 2, 0.99f); }
    void AdRevenue() const { TrackAdRevenue(std::nullopt, "net", "unit", "place", ETrackingEndpoint::ADJUST); }
};

// Holds its own copies, because the callback receives only a view of the name and a pointer to the
// data.
struct Tracked {
    std::string name;
    std::optional<PropertyMap> data;
    ETrackingEndpoint endPoint;
};

class ATrackerAssetTest : public ::testing::Test {
protected:
    // The lists are static and outlive the fixture. A listener left behind would hold a dangling
    // this pointer and be called by the next test's reports.
    void TearDown() override {
        ATrackerAsset<>::onEventTracked.Clear();
        ATrackerAsset<>::onRevenueTracked.Clear();
    }

    // Subscribes to events only; revenue reports still find no listener afterwards.
    void Listen() {
        ATrackerAsset<>::onEventTracked.Add(
            [this](std::string_view name, const PropertyMap* data, ETrackingEndpoint endPoint) {
                // A null pointer becomes nullopt, which keeps "no data" apart from an empty map.
                m_tracked.push_back({std::string(name), data ? std::optional(*data) : std::nullopt, endPoint});
            });
    }

    std::shared_ptr<engine::storage::MemorySettingsStore> m_store =
        std::make_shared<engine::storage::MemorySettingsStore>();
    std::vector<Tracked> m_tracked;
};

TEST_F(ATrackerAssetTest, ReportsMadeBeforeTheModuleListensAreLoggedWithTheTrackersClassAndLost) {
    const SampleTracker tracker(m_store);
    engine::testing::LogCapture log;
    tracker.Event(nullptr);
    tracker.Revenue();
    tracker.AdRevenue();
    const std::string error =
        "<color=#00B6FF>[Analytics Module] </color>Initialize the Analytics Module before tracking any event. "
        "Caused by: SampleTracker";
    EXPECT_EQ(log.Lines(engine::LogLevel::Error), (std::vector<std::string>{error, error, error}));

    Listen();
    // Listening to events doesn't help a revenue report, so this logs the fourth error after the
    // three above.
    tracker.Revenue();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    // The event sent before Listen is not replayed to the new listener.
    EXPECT_TRUE(m_tracked.empty());
}

TEST_F(ATrackerAssetTest, TracksEventsAndProgressionNamesToTheirEndpoints) {
    Listen();
    const SampleTracker tracker(m_store);
    PropertyMap data;
    data.Add("level", 3);
    tracker.Event(&data);
    tracker.Progression();
    ASSERT_EQ(m_tracked.size(), 2u);
    EXPECT_EQ(m_tracked[0].name, "LEVEL_DONE");
    EXPECT_EQ(m_tracked[0].data, data);
    EXPECT_EQ(m_tracked[0].endPoint, ETrackingEndpoint::AMPLITUDE);
    EXPECT_EQ(m_tracked[1].name, "D3PROGRESSION_TOP_20");
    EXPECT_EQ(m_tracked[1].data, std::nullopt);
    // Progression names no endpoint, yet the report arrives for ADJUST, and the enum value arrives
    // as a name of the same spelling.
    EXPECT_EQ(m_tracked[1].endPoint, ETrackingEndpoint::ADJUST);
}

TEST_F(ATrackerAssetTest, UserDataIsLoadedOnceOnFirstRead) {
    SampleTracker tracker(m_store);
    EXPECT_FALSE(m_store->HasKey("NO_USER_DATA"));
    AUserData& first = tracker.GetUserData();
    // Both accessors return the same object, so the second read doesn't load another copy. The
    // first read is also what writes the key to the store.
    EXPECT_EQ(&first, &tracker.userData());
    EXPECT_EQ(m_store->GetString("NO_USER_DATA"), R"({"storedSettingsKey":"NO_USER_DATA"})");
}

TEST(PropertyMapTest, KeepsInsertionOrderAndNeverOverwritesAKey) {
    engine::testing::LogCapture log;
    PropertyMap map;
    EXPECT_TRUE(map.Add("b", 1));
    EXPECT_TRUE(map.Add("a", std::string("x")));
    // The second "b" is refused: Add returns false and the value stays 1, not 2.
    EXPECT_FALSE(map.Add("b", 2));
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(*map.Find("b"), PropertyValue(1));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);  // skipped with a warning
}

}  // namespace
}  // namespace QModules::Analytics
