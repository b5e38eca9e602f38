#include "Game/GameModes/ChasingMoney/ChasingMoneyModel.h"

#include <string>

#include "Game/GameModes/Teams/TeamStandings.h"

namespace GRVN::Game::GameModes::ChasingMoney {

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

void ChasingMoneyModel::RankTeams() {
    TeamRank = Teams::TeamStandings::Ranks(TeamPoints);
}

ChasingMoneyModel::Top ChasingMoneyModel::FindTopPlayer() const {
    Top best;
    for (const auto& [id, points] : PlayerPoints) {
        if (points > best.points) {
            best.id = id;
            best.points = points;
        }
    }
    return best;
}

std::vector<int32_t> ChasingMoneyModel::WinnerTeams() const {
    return Teams::TeamStandings::Winners(TeamPoints);
}

bool ChasingMoneyModel::RecordDeathPlace(const std::string& playerId) {
    if (PlayerDeathPlaces.contains(playerId)) {
        return false;
    }
    const auto place = static_cast<int32_t>(PlayerPoints.size()) - static_cast<int32_t>(PlayerDeathPlaces.size());
    PlayerDeathPlaces.emplace(playerId, place);
    return true;
}

void ChasingMoneyModel::Dispose() {
    TeamPoints.clear();
    PlayerPoints.clear();
    TeamRank.clear();
}

}  // namespace GRVN::Game::GameModes::ChasingMoney
