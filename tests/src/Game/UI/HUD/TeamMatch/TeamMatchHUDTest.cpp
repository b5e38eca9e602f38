/*
 * Builds the team match HUD in a test world, feeds it scores, ranks, countdown seconds and kill
 * entries, and reads the resulting texts, colours and child order back from the scene. One fixture
 * creates and initializes the HUD before the test body runs, and its helpers turn the plate column
 * and the kill feed into lists of names, so that a whole order is compared at once. Entry
 * lifetimes are driven by stepping the world's clock. A second fixture writes colour settings into
 * a temporary folder, loads them from there and checks the result together with the logged errors.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Game/UI/HUD/TeamMatch/BattleLogColorSettings.h"
#include "Game/UI/HUD/TeamMatch/BattleLogComponent.h"
#include "Game/UI/HUD/TeamMatch/BattleLogItem.h"
#include "Game/UI/HUD/TeamMatch/TeamDeathMatchHUD.h"
#include "Game/UI/HUD/TeamMatch/TeamMatchHUDBuilder.h"
#include "Game/UI/HUD/TeamMatch/TeamPointsComponent.h"
#include "Game/UI/HUD/TeamMatch/TeamPointsItem.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace GRVN::Game::UI::HUD::TeamMatch;

// Three different colours, so an entry that mixed up its background, shooter and victim colours
// fails the comparison.
constexpr glm::vec4 RED{1, 0, 0, 1};
constexpr glm::vec4 GREEN{0, 1, 0, 1};
constexpr glm::vec4 BLUE{0, 0, 1, 1};

class TeamMatchHUDTest : public ::testing::Test {
protected:
    TeamMatchHUDTest() : hud(TeamMatchHUDBuilder::BuildTeamDeathMatch(world.ActiveScene())) {
        hud->Initialize();
        // The world has stepped once after Initialize before a test body touches the HUD.
        world.StepFrames(1);
    }

    // The plates' team names from the top of the column down.
    std::vector<std::string> PlateOrder() const {
        std::vector<std::string> names;
        engine::Transform& column = hud->TeamPoints()->GetTransform();
        // Child 0 counts as the top plate, so this checks the sibling order in the scene and not
        // the container that TeamPointItems returns.
        for (std::size_t i = 0; i < column.ChildCount(); ++i) {
            names.push_back(column.GetChild(i)->GetGameObject().GetComponent<TeamPointsItem>()->TeamName()->GetText());
        }
        return names;
    }

    // The entries' killer names from the top of the feed down.
    std::vector<std::string> FeedOnScreen() const {
        std::vector<std::string> names;
        engine::Transform& column = hud->BattleLog()->GetTransform();
        // The newest entry is child 0, so this list runs opposite to FeedList: after A, B and C it
        // gives C, B, A.
        for (std::size_t i = 0; i < column.ChildCount(); ++i) {
            auto item = column.GetChild(i)->GetGameObject().GetComponent<BattleLogItem>();
            names.push_back(item->ShooterPlayerNameText()->GetText());
        }
        return names;
    }

    // The living entries' killer names, oldest first.
    std::vector<std::string> FeedList() const {
        std::vector<std::string> names;
        for (const auto& item : hud->BattleLog()->SpawnedBattleLog()) {
            // A dead reference left in the list becomes "<gone>" instead of being dereferenced, so
            // a stale slot shows up as a readable mismatch.
            names.push_back(item ? item->ShooterPlayerNameText()->GetText() : "<gone>");
        }
        return names;
    }

    // Only the shooter varies, because the feed tests tell entries apart by that name.
    void Add(const std::string& shooter) { hud->AddBattleLog(shooter, "PLAYER 9", RED, GREEN, BLUE); }

    // Must stay declared before hud: members are initialized in declaration order, and the HUD is
    // built in this world's active scene.
    engine::testing::World world;
    engine::Ref<TeamDeathMatchHUD> hud;
};

TEST_F(TeamMatchHUDTest, CanvasStartsHiddenAndFollowsShow) {
    EXPECT_FALSE(hud->Canvas()->IsEnabled());
    hud->Show(true);
    EXPECT_TRUE(hud->Canvas()->IsEnabled());
    hud->Show(false);
    EXPECT_FALSE(hud->Canvas()->IsEnabled());
}

TEST_F(TeamMatchHUDTest, PlatesAreMadeOnceWithNamesColoursAndPoints) {
    // The second call brings the same team ids, so it has to update the texts of the existing
    // plates. Plates made anew on top of the old ones would leave six children instead of three.
    hud->UpdateTeamPoints({{0, 0}, {1, 0}, {2, 0}});
    hud->UpdateTeamPoints({{0, 3}, {1, 12}, {2, 0}});

    const auto& plates = hud->TeamPoints()->TeamPointItems();
    ASSERT_EQ(plates.size(), 3u);
    EXPECT_EQ(hud->TeamPoints()->GetTransform().ChildCount(), 3u);
    EXPECT_EQ(PlateOrder(), (std::vector<std::string>{"YOUR TEAM", "TEAM A", "TEAM B"}));
    EXPECT_EQ(plates.at(0)->TeamPoints()->GetText(), "3");
    EXPECT_EQ(plates.at(1)->TeamPoints()->GetText(), "12");
    EXPECT_EQ(plates.at(2)->TeamPoints()->GetText(), "0");
    // The local player's team stands apart from the others, which all look alike.
    EXPECT_NE(plates.at(0)->Background()->Color(), plates.at(1)->Background()->Color());
    EXPECT_EQ(plates.at(1)->Background()->Color(), plates.at(2)->Background()->Color());
    EXPECT_NE(plates.at(0)->TeamName()->Color(), plates.at(1)->TeamName()->Color());
    EXPECT_EQ(plates.at(1)->TeamName()->Color(), plates.at(1)->TeamPoints()->Color());
}

TEST_F(TeamMatchHUDTest, PlatesFollowTheRanksBestFirstTiesInMapOrder) {
    struct Case {
        // Rank by team id, where 0 is the best: {0, 2}, {1, 0}, {2, 1} puts team 1 on top, team 2
        // below it and team 0 last.
        TeamValues ranks;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {{{0, 2}, {1, 0}, {2, 1}}, {"TEAM A", "TEAM B", "YOUR TEAM"}},
        {{{0, 0}, {1, 1}, {2, 2}}, {"YOUR TEAM", "TEAM A", "TEAM B"}},
        {{{0, 1}, {1, 0}, {2, 0}}, {"TEAM A", "TEAM B", "YOUR TEAM"}},
        {{{0, 0}, {1, 0}, {2, 0}}, {"YOUR TEAM", "TEAM A", "TEAM B"}},
        // The map's own order decides between equal ranks, not the team ids.
        {{{2, 0}, {0, 1}, {1, 0}}, {"TEAM B", "TEAM A", "YOUR TEAM"}},
    };
    // The plates are made once and shared by the cases, so each case after the first starts from
    // the order the previous one left and must not be influenced by it.
    hud->UpdateTeamPoints({{0, 0}, {1, 0}, {2, 0}});
    for (const Case& c : cases) {
        hud->UpdateTeamRank(c.ranks);
        EXPECT_EQ(PlateOrder(), c.expected);
    }
}

TEST_F(TeamMatchHUDTest, PointsAndRanksAfterAKillAndATie) {
    hud->UpdateTeamPoints({{0, 0}, {1, 0}});
    hud->UpdateTeamPoints({{0, 0}, {1, 1}});
    hud->UpdateTeamRank({{0, 1}, {1, 0}});
    EXPECT_EQ(PlateOrder(), (std::vector<std::string>{"TEAM A", "YOUR TEAM"}));
    hud->UpdateTeamPoints({{0, 1}, {1, 1}});
    // Both teams now have one point, but the given ranks still differ, and the order follows them:
    // team 0 moves back above team 1.
    hud->UpdateTeamRank({{0, 0}, {1, 1}});
    EXPECT_EQ(PlateOrder(), (std::vector<std::string>{"YOUR TEAM", "TEAM A"}));
    EXPECT_EQ(hud->TeamPoints()->TeamPointItems().at(0)->TeamPoints()->GetText(), "1");
    EXPECT_EQ(hud->TeamPoints()->TeamPointItems().at(1)->TeamPoints()->GetText(), "1");
}

TEST_F(TeamMatchHUDTest, DisposeDestroysThePlates) {
    hud->UpdateTeamPoints({{0, 0}, {1, 0}, {2, 0}});
    hud->Dispose();
    // The children are counted only after a frame, so the test does not demand that Dispose
    // detaches the plates within the call.
    world.StepFrames(1);
    EXPECT_TRUE(hud->TeamPoints()->TeamPointItems().empty());
    EXPECT_EQ(hud->TeamPoints()->GetTransform().ChildCount(), 0u);
}

// Id 0 is the local player's team and the ids from 1 on map to letters, so 26 lies 25 letters
// after A and gives Z.
TEST(TeamPointsComponentTest, TeamNames) {
    EXPECT_EQ(TeamPointsComponent::TeamName(0), "YOUR TEAM");
    EXPECT_EQ(TeamPointsComponent::TeamName(1), "TEAM A");
    EXPECT_EQ(TeamPointsComponent::TeamName(2), "TEAM B");
    EXPECT_EQ(TeamPointsComponent::TeamName(26), "TEAM Z");
}

TEST_F(TeamMatchHUDTest, CountdownFormat) {
    struct Case {
        float seconds;
        const char* expected;
    };
    // Below a minute only two-digit seconds are shown, from 60 on minutes and seconds. Fractions
    // are cut, not rounded: 9.6 gives 09 and 599.9 gives 09:59, not 10:00. A full hour reads
    // 01:00, the same text as one minute.
    const std::vector<Case> cases{
        {75.4f, "01:15"}, {9.6f, "09"},      {0.0f, "00"},      {59.4f, "59"},
        {60.0f, "01:00"}, {180.0f, "03:00"}, {599.9f, "09:59"}, {3600.0f, "01:00"},
    };
    for (const Case& c : cases) {
        hud->SetSecondsLeft(c.seconds);
        EXPECT_EQ(hud->CountdownText()->GetText(), c.expected) << c.seconds;
    }
}

TEST_F(TeamMatchHUDTest, EntriesStackNewestOnTopAndExpireOldestFirstInRealTime) {
    // Each entry lives four seconds. At a time scale of 0.1 only about 0.61 scaled seconds pass
    // during the 6.1 seconds stepped below, so an expiry that waited on scaled time would remove
    // nothing.
    hud->ConfigureBattleLog(4.0f);
    // Slow motion must not keep entries up longer.
    world.App().GetTime().SetTimeScale(0.1f);
    Add("A");
    world.StepSeconds(1.0);
    Add("B");
    world.StepSeconds(1.0);
    Add("C");
    EXPECT_EQ(FeedOnScreen(), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(FeedList(), (std::vector<std::string>{"A", "B", "C"}));

    world.StepSeconds(2.1);  // A is 4.1 s old
    EXPECT_EQ(FeedList(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(FeedOnScreen(), (std::vector<std::string>{"C", "B"}));
    // B was added at 1.0 s and is 4.1 s old now, at 5.1 s. C was added at 2.0 s and goes with the
    // next step, at 6.1 s.
    world.StepSeconds(1.0);
    EXPECT_EQ(FeedList(), (std::vector<std::string>{"C"}));
    world.StepSeconds(1.0);
    EXPECT_TRUE(FeedList().empty());
    EXPECT_EQ(hud->BattleLog()->GetTransform().ChildCount(), 0u);
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0);
}

TEST_F(TeamMatchHUDTest, WithoutALifetimeTheFeedHasNoCap) {
    // A lifetime of zero means that entries do not expire: all forty are still there after thirty
    // seconds, and none is marked as expiring.
    hud->ConfigureBattleLog(0.0f);
    for (int32_t i = 0; i < 40; ++i) {
        Add(std::to_string(i));
    }
    world.StepSeconds(30.0);
    ASSERT_EQ(FeedList().size(), 40u);
    EXPECT_EQ(FeedList().front(), "0");
    EXPECT_EQ(FeedOnScreen().front(), "39");
    for (const auto& item : hud->BattleLog()->SpawnedBattleLog()) {
        EXPECT_FALSE(item->IsExpiring());
    }
}

TEST_F(TeamMatchHUDTest, AnEntryShowsTheColoursItIsGiven) {
    // The colours are passed in the order background, shooter name, victim name.
    hud->AddBattleLog("YOU", "PLAYER 3", RED, GREEN, BLUE);
    const auto& item = hud->BattleLog()->SpawnedBattleLog().at(0);
    EXPECT_EQ(item->ShooterPlayerNameText()->GetText(), "YOU");
    EXPECT_EQ(item->DiedPlayerNameText()->GetText(), "PLAYER 3");
    EXPECT_EQ(item->BackgroundImage()->Color(), RED);
    EXPECT_EQ(item->ShooterPlayerNameText()->Color(), GREEN);
    EXPECT_EQ(item->DiedPlayerNameText()->Color(), BLUE);
}

TEST_F(TeamMatchHUDTest, AnEntryDestroyedBeforeItExpiresLeavesTheListQuietly) {
    hud->ConfigureBattleLog(2.0f);
    Add("A");
    Add("B");
    // Copies the Ref out of the list, which shrinks once this entry is destroyed.
    auto first = hud->BattleLog()->SpawnedBattleLog().at(0);
    world.App().Scenes().Destroy(first->GetGameObject());
    world.StepFrames(1);
    EXPECT_EQ(FeedList(), (std::vector<std::string>{"B"}));
    // Runs past the two-second lifetime of both entries. The expiry of the destroyed A must pass
    // without an error, and B must still leave by itself.
    world.StepSeconds(3.0);
    EXPECT_TRUE(FeedList().empty());
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0);
}

TEST_F(TeamMatchHUDTest, DisposeWithLiveEntriesDestroysThemAndTheirWaits) {
    hud->ConfigureBattleLog(2.0f);
    Add("A");
    Add("B");
    // A and B were added with a lifetime and C is added without one, so Dispose meets both kinds
    // of entry.
    hud->ConfigureBattleLog(0.0f);
    Add("C");
    // A copy, because Dispose empties the component's own list. The copied Refs turn false when
    // their entries are destroyed, which is how the loop below sees it.
    const std::vector<engine::Ref<BattleLogItem>> items = hud->BattleLog()->SpawnedBattleLog();
    hud->Dispose();
    EXPECT_TRUE(hud->BattleLog()->SpawnedBattleLog().empty());
    // Steps beyond the two seconds, so that a wait which survived Dispose would have fired before
    // the checks.
    world.StepSeconds(3.0);
    for (const auto& item : items) {
        EXPECT_FALSE(item);
    }
    EXPECT_EQ(hud->BattleLog()->GetTransform().ChildCount(), 0u);
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0);
}

TEST_F(TeamMatchHUDTest, TheSceneGoingWithLiveEntriesIsQuiet) {
    hud->ConfigureBattleLog(2.0f);
    Add("A");
    Add("B");
    // Destroys the HUD's object without calling Dispose first, while both entries still have their
    // lifetime ahead of them.
    world.App().Scenes().Destroy(hud->GetGameObject());
    world.StepSeconds(3.0);
    EXPECT_FALSE(hud);
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0);
}

class BattleLogColorSettingsTest : public ::testing::Test {
protected:
    // The test's name is part of the folder name, so tests of this fixture do not share files. The
    // HUD subfolder is made here because opening an ofstream creates a file but no folders.
    BattleLogColorSettingsTest() : root(std::filesystem::temp_directory_path() / ("battle_log_colors_" + Unique())) {
        std::filesystem::create_directories(root / "HUD");
    }
    ~BattleLogColorSettingsTest() override { std::filesystem::remove_all(root); }

    // Can be called from the constructor, since GoogleTest sets the current test info before it
    // creates the fixture.
    static std::string Unique() {
        return std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    // The temporary stream is closed at the end of the statement, so a Load that follows reads the
    // complete text. Writing again replaces the earlier content.
    void Write(const std::string& text) const { std::ofstream(root / "HUD" / "BattleLogColorSettings.json") << text; }

    engine::testing::World world;
    std::filesystem::path root;
};

TEST_F(BattleLogColorSettingsTest, PackagedColoursTellTheLocalPlayerApart) {
    // Resources is made without a folder here, so the colours do not come from the fixture's
    // temporary one.
    const auto settings = BattleLogColorSettings::Load(engine::assets::Resources());
    ASSERT_TRUE(settings);
    EXPECT_NE(settings->BackgroundMainPlayerKillsColor(), settings->BackgroundRegularColor());
    EXPECT_NE(settings->TextMainPlayerDiedColor(), settings->TextColor());
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0);
}

TEST_F(BattleLogColorSettingsTest, ReadsListsAndKeepsTheDefaultOfABadOne) {
    // TextColor has two numbers instead of four. That entry alone falls back to its default and is
    // logged, while the other three are still read.
    Write(R"({"BackgroundRegularColor": [0.1, 0.2, 0.3, 0.4], "TextColor": [1, 0],
             "BackgroundMainPlayerKillsColor": [1, 1, 0, 1], "TextMainPlayerDiedColor": [1, 0, 0, 1]})");
    const BattleLogColorSettings defaults;
    const auto settings = BattleLogColorSettings::Load(engine::assets::Resources(root));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->BackgroundRegularColor(), glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(settings->BackgroundMainPlayerKillsColor(), glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(settings->TextMainPlayerDiedColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(settings->TextColor(), defaults.TextColor());
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "TextColor is not a list [r, g, b, a]"));
}

TEST_F(BattleLogColorSettingsTest, MissingOrUnreadableAssetIsLoggedAndEmpty) {
    EXPECT_FALSE(BattleLogColorSettings::Load(engine::assets::Resources(root)));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "no battle log colours at HUD/BattleLogColorSettings"));
    Write("{ not json");
    // Drops the message about the missing asset, so the count below covers the unreadable text
    // alone.
    world.Logs().Clear();
    EXPECT_FALSE(BattleLogColorSettings::Load(engine::assets::Resources(root)));
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 1);
}

}  // namespace
