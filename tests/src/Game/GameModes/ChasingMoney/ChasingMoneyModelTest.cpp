/*
 * Checks the score model through its public tables and return values. The tests call SetUpTeams
 * before writing points, since that call creates the entries the queries read. Team ids are
 * integers from 0, while player ids are the same kind of count written as strings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/GameModes/ChasingMoney/ChasingMoneyModel.h"

namespace {

using GRVN::Game::GameModes::ChasingMoney::ChasingMoneyModel;

// Uses one member per team, so the index in `points` is the team id: {5, 5, 3} gives teams 0, 1
// and 2.
ChasingMoneyModel WithTeamPoints(const std::vector<int32_t>& points) {
    ChasingMoneyModel model;
    model.SetUpTeams(static_cast<int32_t>(points.size()), 1);
    for (std::size_t team = 0; team < points.size(); ++team) {
        model.TeamPoints[static_cast<int32_t>(team)] = points[team];
    }
    return model;
}

// Two teams of two make four players, numbered straight through the teams, and iteration must
// yield them in that order.
TEST(ChasingMoneyModelTest, TablesFollowTheTeamsAndMembersAndDisposalEmptiesThem) {
    ChasingMoneyModel model;
    model.SetUpTeams(2, 2);
    std::vector<std::string> ids;
    for (const auto& [id, points] : model.PlayerPoints) {
        ids.push_back(id);
        EXPECT_EQ(points, 0);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(model.TeamPoints.size(), 2u);
    EXPECT_EQ(model.TeamRank.size(), 2u);
    EXPECT_FALSE(model.TopPlayer.has_value());

    model.Dispose();
    EXPECT_TRUE(model.PlayerPoints.empty());
    EXPECT_TRUE(model.TeamPoints.empty());
    EXPECT_TRUE(model.TeamRank.empty());
}

// Zero still wins, so {-1, 0, 0} gives teams 1 and 2, but {-10, -2, -1} has its best at -1 and
// gives no winner.
TEST(ChasingMoneyModelTest, WinnersAreTheTeamsTiedAtTheTopAndNeverBelowZero) {
    struct Case {
        std::vector<int32_t> points;
        std::vector<int32_t> winners;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 1, 2}}, {{5, 5, 3}, {0, 1}}, {{3, 9, 9}, {1, 2}},
        {{-1, 0, 0}, {1, 2}},   {{-10, -2, -1}, {}}, {{-10, 0, 3}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.points));
        EXPECT_EQ(WithTeamPoints(c.points).WinnerTeams(), c.winners);
    }
}

// In {0, 10, 10, 3} players "1" and "2" tie at 10 and the earlier one is kept.
TEST(ChasingMoneyModelTest, TheTopPlayerIsTheFirstAtTheGreatestPointsAboveZero) {
    struct Case {
        std::vector<int32_t> points;
        std::string top;
        int32_t topPoints;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, "", 0},     {{-5, -1, 0, 0}, "", 0}, {{0, 10, 10, 3}, "1", 10},
        {{0, 10, 11, 3}, "2", 11}, {{4, -3, 0, 0}, "0", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.points));
        ChasingMoneyModel model;
        model.SetUpTeams(2, 2);
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            model.PlayerPoints[std::to_string(i)] = c.points[i];
        }
        const ChasingMoneyModel::Top top = model.FindTopPlayer();
        EXPECT_EQ(top.id, c.top);
        EXPECT_EQ(top.points, c.topPoints);
    }
}

// With four players the first death takes place 4 and the next 3. The repeated "3" is refused
// without using up a place, or "0" would get 2.
TEST(ChasingMoneyModelTest, DeathPlacesCountUpFromTheBottomOncePerPlayer) {
    ChasingMoneyModel model;
    model.SetUpTeams(2, 2);
    EXPECT_TRUE(model.RecordDeathPlace("3"));
    EXPECT_FALSE(model.RecordDeathPlace("3"));
    EXPECT_TRUE(model.RecordDeathPlace("0"));
    EXPECT_EQ(model.PlayerDeathPlaces.size(), 2u);
    EXPECT_EQ(model.PlayerDeathPlaces.at("3"), 4);
    EXPECT_EQ(model.PlayerDeathPlaces.at("0"), 3);
}

}  // namespace
