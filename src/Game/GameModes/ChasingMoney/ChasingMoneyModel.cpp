/*
 * Keeps the score tables of one match and derives ranks, leader, winners and death places from
 * them. SetUpTeams has to run first: the other methods only walk or count the entries it creates,
 * and on empty tables they find no team and no leader.
 */
#include "Game/GameModes/ChasingMoney/ChasingMoneyModel.h"

#include <algorithm>
#include <functional>
#include <string>

namespace GRVN::Game::GameModes::ChasingMoney {

// The counter runs on across teams: with 2 teams of 3, team 1 holds players "3" to "5".
void ChasingMoneyModel::SetUpTeams(int32_t numberOfTeams, int32_t numberOfMembersPerTeam) {
    int32_t counter = 0;
    for (int32_t team = 0; team < numberOfTeams; ++team) {
        TeamPoints.insert_or_assign(team, 0);
        TeamRank.insert_or_assign(team, 0);
        for (int32_t member = 0; member < numberOfMembersPerTeam; ++member) {
            PlayerPoints.insert_or_assign(std::to_string(counter), 0);
            ++counter;
        }
    }
}

// Walks the distinct totals from the highest down and numbers the teams holding each. For 4, 7, 7
// the totals are 7 and 4, so teams 1 and 2 are numbered before team 0.
void ChasingMoneyModel::RankTeams() {
    std::vector<int32_t> values;
    for (const auto& [team, points] : TeamPoints) {
        if (std::find(values.begin(), values.end(), points) == values.end()) {
            values.push_back(points);
        }
    }
    std::sort(values.begin(), values.end(), std::greater<>());
    int32_t rank = 0;
    for (const int32_t value : values) {
        for (const auto& [team, points] : TeamPoints) {
            if (points == value) {
                TeamRank.insert_or_assign(team, rank);
                ++rank;
            }
        }
    }
}

ChasingMoneyModel::Top ChasingMoneyModel::FindTopPlayer() const {
    Top best;
    for (const auto& [id, points] : PlayerPoints) {
        // The strict comparison keeps the earlier player on a tie.
        if (points > best.points) {
            best.id = id;
            best.points = points;
        }
    }
    return best;
}

std::vector<int32_t> ChasingMoneyModel::WinnerTeams() const {
    int32_t best = 0;
    std::vector<int32_t> winners;
    // Points of -5, 0, 3, 3 leave team 1 in the list, then team 2 replaces it and team 3 joins.
    for (const auto& [team, points] : TeamPoints) {
        if (points > best) {
            best = points;
            winners = {team};
        } else if (points == best) {
            winners.push_back(team);
        }
    }
    return winners;
}

bool ChasingMoneyModel::RecordDeathPlace(const std::string& playerId) {
    if (PlayerDeathPlaces.contains(playerId)) {
        return false;
    }
    // Counted before the new entry is added: with 6 players and 2 places given, the next is 4.
    const auto place = static_cast<int32_t>(PlayerPoints.size()) - static_cast<int32_t>(PlayerDeathPlaces.size());
    PlayerDeathPlaces.emplace(playerId, place);
    return true;
}

void ChasingMoneyModel::Dispose() {
    // The death places and match stats stay readable.
    TeamPoints.clear();
    PlayerPoints.clear();
    TeamRank.clear();
}

}  // namespace GRVN::Game::GameModes::ChasingMoney
