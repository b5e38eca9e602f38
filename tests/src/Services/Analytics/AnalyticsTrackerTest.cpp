/*
 * Tests how gameplay events become analytics records. The first group calls the tracker's static
 * functions directly with tables of cases, needing no bus or clock. The second group uses a
 * fixture that sends events over a real bus, steps a simulated clock and captures what comes out
 * of a static tracking delegate. Events in a match mostly change counters, which are reported
 * together when the match completes. A tracker must be constructed and then initialised before it
 * hears the bus.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Analytics/AnalyticsTracker.h"
#include "Services/Analytics/Events/CarHitEvent.h"
#include "Services/Analytics/Events/DodgeAppliedEvent.h"
#include "Services/Analytics/Events/GameMatchCompletedEvent.h"
#include "Services/Analytics/Events/GameMatchStartedLoadingEvent.h"
#include "Services/Analytics/Events/HpKitUsedEvent.h"
#include "Services/Analytics/Events/LobbyLoadedEvent.h"
#include "Services/Analytics/Events/TutorialScreenShown.h"
#include "Services/Analytics/Events/WeaponSwitchedEvent.h"
#include "Services/GameModes/Common/Events/PlayerLevelUpEvent.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/World.h"

namespace GRVN::Services::Analytics {
namespace {

using Game::Characters::Data::CharacterType;
using Game::Characters::Data::ShooterInformation;
using Game::GameModes::ChasingMoney::PlayerMatchStats;
using QModules::Analytics::PropertyMap;
using QModules::Analytics::PropertyValue;

// Builds an expected map from literal pairs, so that a whole set of properties can be compared at
// once and a missing or extra key fails the test as well as a wrong value.
PropertyMap Properties(std::initializer_list<std::pair<const char*, PropertyValue>> entries) {
    PropertyMap map;
    for (const auto& [key, value] : entries) {
        map.Add(key, value);
    }
    return map;
}

// Varies just the two inputs that decide a death reason, the character type and the collision
// flag; the remaining arguments are fixed filler.
ShooterInformation Killer(CharacterType type, bool isCollision = false) {
    return ShooterInformation(type, std::nullopt, {0.0f, 0.0f, 1.0f}, 0.0f, 0.0f, 10, {}, isCollision, 0);
}

// Returns fixed, mutually different totals (7 played, 3 won, streaks of 2 and 0), so a property
// filled from the wrong getter shows up as a wrong number.
class FixedMetaProgress final : public MetaProgress::IMetaProgressService {
public:
    float GetMapProgress() const override { return 0.0f; }
    float CalcMapProgressDelta(int32_t) const override { return 0.0f; }
    float GetLastShownMapProgress() const override { return 0.0f; }
    void UpdateLastShownMapProgress() override {}
    void IncreaseGamesStarted() override {}
    void UpdateGameProgress(int32_t) override {}
    int32_t GetGamesPlayed() const override { return 7; }
    int32_t GetGamesWon() const override { return 3; }
    int32_t GetWinStreak() const override { return 2; }
    int32_t GetLossStreak() const override { return 0; }
};

TEST(AnalyticsTrackerPropertiesTest, MatchCompletedProperties) {
    struct Case {
        const char* name;
        int32_t place;
        float secondsElapsed;
        float secondsLeft;
        const char* result;
        int32_t matchTime;
        int32_t timeLeft;
    };
    // The second row pins the rounding: 59.9 seconds elapsed is reported as 59, while 0.1 seconds
    // left is reported as 1, so elapsed time rounds down and remaining time rounds up. Place 1
    // alone gives a win, and the opponents left are the place minus one, so fifth place leaves 4.
    const Case cases[] = {
        {"first place wins", 1, 120.0f, 60.0f, "win", 120, 60},
        {"second place loses", 2, 59.9f, 0.1f, "lose", 59, 1},
        {"last of five", 5, 0.0f, 0.0f, "lose", 0, 0},
    };
    Data::AnalyticsMatchData match;
    match.dodgeUsed = 4;
    match.hpKitUsed = 2;
    match.carHits = 1;
    match.weaponSwitched = 3;
    match.level = 5;
    match.shooterInformation = Killer(CharacterType::Police);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The four kill counts are all different, so each can be traced to its own property: 2
        // opponents, 1 cop, 3 civilians and 4 others. Together they give the expected total of 10
        // kills.
        const Events::GameMatchCompletedEvent event(PlayerMatchStats{2, 1, 3, 4}, c.place, c.secondsElapsed,
                                                    c.secondsLeft);
        EXPECT_EQ(AnalyticsTracker::MatchCompletedProperties(event, match, 7),
                  Properties({{"result", std::string(c.result)},
                              {"match_number", 7},
                              {"match_time", c.matchTime},
                              {"place", c.place},
                              {"time_left", c.timeLeft},
                              {"opponents_left", c.place - 1},
                              {"kills", 10},
                              {"opponent_kills", 2},
                              {"cops_kills", 1},
                              {"civilians_kills", 3},
                              {"others_kills", 4},
                              {"death_reason", std::string("cop")},
                              {"dodge_used", 4},
                              {"hp_kits_used", 2},
                              {"car_hits", 1},
                              {"weapon_switched", 3},
                              {"player_level", 5}}));
    }
}

TEST(AnalyticsTrackerPropertiesTest, DeathReasons) {
    struct Case {
        std::optional<ShooterInformation> killer;
        const char* reason;
    };
    // No killer gives an empty reason. The collision flag separates the two Unknown rows: set it
    // gives "car", unset it gives "other". The last row casts 42, which is meant to match no named
    // type, to show that an unexpected value falls back to "other" too.
    const Case cases[] = {
        {std::nullopt, ""},
        {Killer(CharacterType::Unknown, true), "car"},
        {Killer(CharacterType::Unknown, false), "other"},
        {Killer(CharacterType::Player), "opponent"},
        {Killer(CharacterType::Civilian), "other"},
        {Killer(CharacterType::Police), "cop"},
        {Killer(CharacterType::BriefcaseCarrier), "other"},
        {Killer(CharacterType::Guard), "guard"},
        {Killer(static_cast<CharacterType>(42)), "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(AnalyticsTracker::DeathReason(c.killer), c.reason);
    }
}

struct Tracked {
    std::string name;
    PropertyMap data;
};

class AnalyticsTrackerTest : public ::testing::Test {
protected:
    using Delegate = engine::Delegate<std::string_view, const PropertyMap*, QModules::Analytics::ETrackingEndpoint>;

    AnalyticsTrackerTest() {
        // The delegate is static and so outlives the fixture, while the listener points at this
        // object. It has to be removed again in the destructor, or a later test would call into a
        // destroyed fixture.
        QModules::Analytics::ATrackerAsset<>::onEventTracked.Add(Delegate::From(this, &AnalyticsTrackerTest::On));
        // Sets the zero point for the lobby's loading time, which the full-match test subtracts
        // again.
        tracker->SetAppStartTime(0.5f);
        // The time pointer has no owner: the world keeps the clock, and the tracker merely refers
        // to it.
        tracker->Construct(bus, std::make_shared<FixedMetaProgress>(), store,
                           std::shared_ptr<engine::Time>(std::shared_ptr<engine::Time>(), &world.App().GetTime()));
    }
    // Clears the whole delegate, not just this fixture's entry, so a listener added elsewhere
    // would be dropped as well.
    ~AnalyticsTrackerTest() override { QModules::Analytics::ATrackerAsset<>::onEventTracked.Clear(); }

    void On(std::string_view name, const PropertyMap* data, QModules::Analytics::ETrackingEndpoint endPoint) {
        // Runs for each captured event, so a record sent to another endpoint fails whichever test
        // caused it.
        EXPECT_EQ(endPoint, QModules::Analytics::ETrackingEndpoint::AMPLITUDE);
        // Copies the name and the properties, since both arrive as a view and a pointer that need
        // not stay valid after the call. A null pointer is recorded as an empty map.
        tracked.push_back({std::string(name), data ? *data : PropertyMap()});
    }

    template <typename T, typename... Args>
    void Send(Args&&... args) {
        // Sends the event as a shared pointer. The match-ready and character-died events are
        // passed to the bus by value instead, so they don't go through this helper.
        bus->Send(std::make_shared<T>(std::forward<Args>(args)...));
    }

    // Comes first so that it is destroyed last, after the tracker holding an unowned pointer to
    // its clock.
    engine::testing::World world;
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<engine::storage::MemorySettingsStore> store =
        std::make_shared<engine::storage::MemorySettingsStore>();
    std::shared_ptr<AnalyticsTracker> tracker = std::make_shared<AnalyticsTracker>();
    std::vector<Tracked> tracked;
};

TEST_F(AnalyticsTrackerTest, HearsNothingUntilTheModuleInitialisesItAndAttachesOnce) {
    // Disposing a tracker that was not yet initialised has to be harmless.
    tracker->Dispose();
    Send<Events::LobbyLoadedEvent>();
    EXPECT_TRUE(tracked.empty()) << "events sent before the module's start are not reported";

    tracker->Initialize();
    // A second initialisation must not add a second set of listeners; otherwise the one lobby
    // event below would be recorded twice.
    tracker->Initialize();
    Send<Events::LobbyLoadedEvent>();
    EXPECT_EQ(tracked.size(), 1u) << "attached once";

    tracker->Dispose();
    Send<Events::LobbyLoadedEvent>();
    EXPECT_EQ(tracked.size(), 1u);
}

TEST_F(AnalyticsTrackerTest, AMatchFromThePlayButtonToItsEnd) {
    tracker->Initialize();
    world.StepSeconds(2.0);
    Send<Events::LobbyLoadedEvent>();
    Send<Events::TutorialScreenShown>("tutorial_move");
    // Counters before the play press belong to no match.
    Send<Events::DodgeAppliedEvent>();
    // The play press resets the counters and starts the loading clock, which the ready event
    // stops. The 3-second step between them becomes the loading_time of 3 checked below.
    Send<Events::GameMatchStartedLoadingEvent>();
    world.StepSeconds(3.0);
    bus->Send(Game::Scene::Events::GameMatchReadyEvent{});
    Send<Events::DodgeAppliedEvent>();
    Send<Events::DodgeAppliedEvent>();
    Send<Events::HpKitUsedEvent>();
    Send<Events::CarHitEvent>();
    Send<Events::WeaponSwitchedEvent>();
    Send<Services::GameModes::Common::Events::PlayerLevelUpEvent>(3, false);
    Game::Characters::Main::Events::MainCharacterDiedEvent died;
    died.characterId = "0";
    // This death alone would be reported as "opponent". The second one, an Unknown killer with a
    // collision, replaces it and gives "car".
    died.shooterInformation = Killer(CharacterType::Player);
    bus->Send(died);
    died.shooterInformation = Killer(CharacterType::Unknown, true);
    bus->Send(died);
    Send<Events::GameMatchCompletedEvent>(PlayerMatchStats{1, 0, 0, 0}, 1, 90.5f, 29.5f);

    // Just the lobby, tutorial, ready and completed events produce records; the dodges, kit, hit,
    // switch, level-up and deaths feed the match counters. Asserted because the entries are
    // indexed next.
    ASSERT_EQ(tracked.size(), 4u);
    EXPECT_EQ(tracked[0].name, "SCREEN_LOADING_SHOWN");
    // Seconds from the project's binding (0.5 s) to the lobby, rounded down.
    const int32_t lobbyAt = static_cast<int32_t>(world.App().GetTime().RealtimeSinceStartup() - 3.0 - 0.5);
    EXPECT_EQ(tracked[0].data, Properties({{"loading_time", lobbyAt}}));
    EXPECT_EQ(tracked[1].name, "TUTORIAL_SCREEN_SHOWN");
    EXPECT_EQ(tracked[1].data, Properties({{"step_id", std::string("tutorial_move")}}));
    EXPECT_EQ(tracked[2].name, "GAME_MATCH_STARTED");
    EXPECT_EQ(tracked[2].data, Properties({{"loading_time", 3}}));
    EXPECT_EQ(tracked[3].name, "GAME_MATCH_COMPLETED");
    const PropertyMap& completed = tracked[3].data;
    // The number is the games-played total of the fixed meta progress, passed through unchanged.
    EXPECT_EQ(*completed.Find("match_number"), PropertyValue(7));
    EXPECT_EQ(*completed.Find("death_reason"), PropertyValue(std::string("car"))) << "the last death counts";
    // Three dodges were sent, but the first came before the play press and was wiped by it,
    // leaving 2.
    EXPECT_EQ(*completed.Find("dodge_used"), PropertyValue(2));
    EXPECT_EQ(*completed.Find("hp_kits_used"), PropertyValue(1));
    EXPECT_EQ(*completed.Find("car_hits"), PropertyValue(1));
    EXPECT_EQ(*completed.Find("weapon_switched"), PropertyValue(1)) << "the switches made, not one less";
    EXPECT_EQ(*completed.Find("player_level"), PropertyValue(3));

    // The next play press starts the counters over.
    Send<Events::GameMatchStartedLoadingEvent>();
    EXPECT_EQ(tracker->GameData().dodgeUsed, 0);
    // The level restarts at 1, unlike the counters, which restart at 0.
    EXPECT_EQ(tracker->GameData().level, 1);
    EXPECT_FALSE(tracker->GameData().shooterInformation);
}

TEST_F(AnalyticsTrackerTest, AMatchWithoutAnythingReportsZerosLevelOneAndNoDeathReason) {
    tracker->Initialize();
    Send<Events::GameMatchStartedLoadingEvent>();
    Send<Events::GameMatchCompletedEvent>(PlayerMatchStats{}, 3, 10.0f, 0.0f);
    // The play press itself creates no record, and without a ready event there is no match-started
    // record either, so the completion stands alone at index 0.
    ASSERT_EQ(tracked.size(), 1u);
    // The key is still present when nobody died, with an empty string as its value.
    EXPECT_EQ(*tracked[0].data.Find("death_reason"), PropertyValue(std::string()));
    EXPECT_EQ(*tracked[0].data.Find("weapon_switched"), PropertyValue(0));
    EXPECT_EQ(*tracked[0].data.Find("player_level"), PropertyValue(1));
}

TEST_F(AnalyticsTrackerTest, UserPropertiesComeFromTheMetaProgressAndTheRecordIsStoredUnderItsKey) {
    PropertyMap properties;
    // The tracker is constructed but not initialised here, so the user data has to be ready from
    // construction on.
    tracker->GetUserData().Populate(properties);
    EXPECT_EQ(
        properties,
        Properties({{"total_matches_played", 7}, {"total_matches_won", 3}, {"win_streak", 2}, {"loss_streak", 0}}));
    // The stored record holds nothing but its own key: the match totals are read from the meta
    // progress and not saved with it.
    EXPECT_EQ(store->GetString("PersistentAnalyticsData"), R"({"storedSettingsKey":"PersistentAnalyticsData"})");

    // Without the meta progress, a record adds nothing.
    Data::GameAnalyticsData bare;
    PropertyMap none;
    bare.Populate(none);
    EXPECT_TRUE(none.Empty());
}

}  // namespace
}  // namespace GRVN::Services::Analytics
