/*
 * Feeds match results to the team results popup and reads back its title, its look, its rows and
 * the copy it keeps. Setup does the work: it compares the winners with the player's team to pick
 * victory, defeat or draw, and orders the rows by rank while numbering them by points. Later tests
 * cover missing data, too many teams and a sender that clears its data afterwards. The last one
 * presses the button, which must both close the popup and load the main menu.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/UI/Modals/Popups/TeamMatchResults/TeamMatchResultsPopup.h"
#include "Game/UI/Modals/Popups/TeamMatchResults/TeamMatchResultsPopupTemplate.h"
#include "Utils/UI/HideActivatorUtils/HideActivatorUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/Game/UI/Modals/Popups/MatchPopupsWorld.h"

namespace GRVN::Tests {
namespace {

using Game::UI::HUD::TeamMatch::TeamValues;
using Game::UI::Modals::Popups::TeamMatchResults::TeamMatchResultsData;
using Game::UI::Modals::Popups::TeamMatchResults::TeamMatchResultsPopup;
using Game::UI::Modals::Popups::TeamMatchResults::TeamMatchResultsPopupTemplate;
using Services::GameModes::Common::CloseMatchReason;
using Strings = std::vector<std::string>;

// The results a closed match hands over, as its model holds them: ranks distinct, winners
// every team at the top score.
std::shared_ptr<TeamMatchResultsData> Results(CloseMatchReason reason, TeamValues points, TeamValues ranks,
                                              std::vector<int32_t> winners) {
    auto data = std::make_shared<TeamMatchResultsData>();
    data->closeMatchReason = reason;
    data->teamPoints = std::move(points);
    data->teamRank = std::move(ranks);
    // This is team 0's rank, read from the data's own map because the parameter has been moved
    // from. The ranks need an entry for team 0, since indexing a map without one would add it with
    // rank 0.
    data->teamRankIndex = data->teamRank[0];
    data->winnerTeamIds = std::move(winners);
    data->pointsGoal = 3;
    return data;
}

class TeamMatchResultsPopupTest : public ::testing::Test {
protected:
    TeamMatchResultsPopupTest() {
        TeamMatchResultsPopupTemplate::Register(world.world.App().Templates());
        popup = world.Make<TeamMatchResultsPopup>(TeamMatchResultsPopupTemplate::NAME);
    }

    const TeamMatchResultsPopup::Parts& Parts() const { return popup->GetParts(); }

    // The texts of the rows that are shown, top to bottom.
    Strings ShownRows() const {
        Strings rows;
        for (const engine::Ref<engine::ui::Text>& row : Parts().teamRows) {
            // Hidden rows stay in the list, so they are skipped here instead of being read as
            // empty texts.
            if (row->GetGameObject().ActiveSelf()) {
                rows.push_back(row->GetText());
            }
        }
        return rows;
    }
    // Which of the looks (win, defeat, draw) are shown.
    std::vector<bool> LooksShown() const {
        std::vector<bool> shown;
        for (const auto& state : Parts().hideActivator->UIStates()) {
            // The first object of each state stands for its whole look, and the states come in the
            // order win, defeat, draw.
            shown.push_back(state.ObjectsToShow.front()->ActiveSelf());
        }
        return shown;
    }

    MatchPopupsWorld world;
    engine::Ref<TeamMatchResultsPopup> popup;
};

TEST_F(TeamMatchResultsPopupTest, TheOutcomeOfThePlayersTeamPicksTitleAndLook) {
    struct Case {
        const char* name;
        int32_t playerTeamId;
        std::vector<int32_t> winners;
        const char* title;
        const char* state;
        std::vector<bool> looks;
    };
    const std::vector<Case> cases = {
        {"sole winner", 0, {0}, "VICTORY", "WinPopup", {true, false, false}},
        {"another team won", 0, {1}, "DEFEAT", "DefeatPopup", {false, true, false}},
        {"shared top score", 0, {0, 1}, "DRAW", "DrawPopup", {false, false, true}},
        {"others share the win", 2, {0, 1}, "DEFEAT", "DefeatPopup", {false, true, false}},
        {"player on another team wins", 1, {1}, "VICTORY", "WinPopup", {true, false, false}},
    };
    // Points and ranks are the same in all five cases, so only the winners and the player's team
    // can change the outcome. Winners 0 and 1 give a draw to a player on team 0 but a defeat to
    // one on team 2. The same popup is set up each time, so each case also shows that the previous
    // look was switched off.
    for (const Case& c : cases) {
        auto data = Results(CloseMatchReason::Countdown, {{0, 2}, {1, 2}, {2, 0}}, {{0, 0}, {1, 1}, {2, 2}}, c.winners);
        data->playerTeamId = c.playerTeamId;
        popup->Setup(data);
        EXPECT_EQ(Parts().titleText->GetText(), c.title) << c.name;
        EXPECT_EQ(popup->LookState(), c.state) << c.name;
        EXPECT_EQ(Parts().hideActivator->CurrentState(), c.state) << c.name;
        EXPECT_EQ(LooksShown(), c.looks) << c.name;
    }
}

TEST_F(TeamMatchResultsPopupTest, RowsFollowTheRanksAndTiedTeamsShareTheirPlace) {
    // Team 2 leads; teams 0 and 3 tie behind it and keep team order; team 1 last. The rows are
    // given out of rank order to show the popup sorts by rank, not by the map.
    popup->Setup(
        Results(CloseMatchReason::PointsGoal, {{0, 1}, {1, 0}, {2, 3}, {3, 1}}, {{0, 1}, {1, 3}, {2, 0}, {3, 2}}, {2}));
    // The ranks order the teams 2, 0, 3, 1 with 3, 1, 1 and 0 points. A place is one more than the
    // number of teams with more points, which gives 1, 2, 2 and 4, with no third. The letters skip
    // the player's team 0, so team 1 is TEAM A.
    EXPECT_EQ(ShownRows(), (Strings{"1ST  TEAM B  3", "2ND  YOUR TEAM  1", "2ND  TEAM C  1", "4TH  TEAM A  0"}));
    EXPECT_EQ(Parts().subtitleText->GetText(), "WINNER BY POINTS");
    EXPECT_EQ(Parts().pointsGoalText->GetText(), "GOAL 3");
}

TEST_F(TeamMatchResultsPopupTest, AMatchWithNoKillsIsADrawWithEveryTeamFirstAndUnusedRowsHidden) {
    popup->Setup(Results(CloseMatchReason::Countdown, {{0, 0}, {1, 0}}, {{0, 0}, {1, 1}}, {0, 1}));
    // The ranks 0 and 1 differ, but neither team has more points than the other, so both are
    // first.
    EXPECT_EQ(ShownRows(), (Strings{"1ST  YOUR TEAM  0", "1ST  TEAM A  0"}));
    EXPECT_EQ(Parts().titleText->GetText(), "DRAW");
    ASSERT_EQ(Parts().teamRows.size(), TeamMatchResultsPopupTemplate::TEAM_ROWS);
    // An unused row is emptied as well as hidden.
    EXPECT_EQ(Parts().teamRows[2]->GetText(), "");
}

TEST_F(TeamMatchResultsPopupTest, ThePopupKeepsItsCopyAfterTheSenderChangesAndDropsTheData) {
    auto data = Results(CloseMatchReason::PointsGoal, {{0, 0}, {1, 3}}, {{0, 1}, {1, 0}}, {1});
    popup->Setup(data);
    // The match model clears its maps at the scene's end; the popup lives on in the project scene.
    data->teamPoints.clear();
    data->teamRank.clear();
    // A popup sharing the sender's object would now name team 0 as the winner, which is the
    // player's own team.
    data->winnerTeamIds = {0};
    data.reset();
    EXPECT_EQ(popup->Results().teamPoints, (TeamValues{{0, 0}, {1, 3}}));
    EXPECT_EQ(popup->Results().teamRank, (TeamValues{{0, 1}, {1, 0}}));
    EXPECT_EQ(popup->Results().winnerTeamIds, (std::vector<int32_t>{1}));
    // Team 0's rank from the moment of Setup, unaffected by the cleared map.
    EXPECT_EQ(popup->Results().teamRankIndex, 1);
    EXPECT_EQ(ShownRows(), (Strings{"1ST  TEAM A  3", "2ND  YOUR TEAM  0"}));
    EXPECT_EQ(Parts().titleText->GetText(), "DEFEAT");
}

TEST_F(TeamMatchResultsPopupTest, WithoutTeamDataItShowsADefeatWithNoRows) {
    // Null is accepted and leads to a complete display: the goal text is empty instead of naming a
    // goal of zero.
    popup->Setup(nullptr);
    EXPECT_EQ(Parts().titleText->GetText(), "DEFEAT");
    EXPECT_EQ(Parts().pointsGoalText->GetText(), "");
    EXPECT_TRUE(ShownRows().empty());
}

TEST_F(TeamMatchResultsPopupTest, TeamsBeyondTheRowsAreLeftOut) {
    TeamValues points;
    TeamValues ranks;
    // Six teams are more than the popup has rows for. All have zero points, so they tie for first
    // place and their order comes from the ranks alone.
    for (int32_t team = 0; team < 6; ++team) {
        points[team] = 0;
        ranks[team] = team;
    }
    popup->Setup(Results(CloseMatchReason::Countdown, points, ranks, {0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ShownRows().size(), TeamMatchResultsPopupTemplate::TEAM_ROWS);
    // TEAM C is team 3, the fourth by rank, so the rows keep the best-ranked teams, and teams 4
    // and 5 are the ones left out.
    EXPECT_EQ(ShownRows().back(), "1ST  TEAM C  0");
}

TEST_F(TeamMatchResultsPopupTest, TheButtonLoadsTheMainMenuAndClosesThePopup) {
    Strings built;
    world.world.App().Scenes().RegisterScene("MainMenu", [&built](engine::Scene&) { built.push_back("MainMenu"); });
    // Where the popup manager keeps its popups: out of reach of scene loads.
    world.world.App().Scenes().DontDestroyOnLoad(popup->GetGameObject());
    popup->Setup(Results(CloseMatchReason::Countdown, {{0, 1}, {1, 0}}, {{0, 0}, {1, 1}}, {0}));
    popup->Show();
    Parts().continueButton->onClick.Invoke();
    // The close is sent during the click itself, before any frame is stepped; the scene is only
    // checked after two more frames.
    EXPECT_EQ(world.journal, (Strings{"hide"}));
    world.world.StepFrames(2);
    EXPECT_EQ(built, (Strings{"MainMenu"}));
}

}  // namespace
}  // namespace GRVN::Tests
