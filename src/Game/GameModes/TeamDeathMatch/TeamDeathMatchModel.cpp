/*
 * Keeps the score of one match, leaving ranking and the choice of winners to TeamStandings.
 */
#include "Game/GameModes/TeamDeathMatch/TeamDeathMatchModel.h"

#include <algorithm>

#include "Game/GameModes/Teams/TeamStandings.h"

namespace GRVN::Game::GameModes::TeamDeathMatch {

void TeamDeathMatchModel::SetSecondsLeft(float seconds) {
    m_secondsLeft = std::max(seconds, 0.0f);
}

void TeamDeathMatchModel::AddTeam(int32_t teamId) {
    m_teamPoints.try_emplace(teamId, 0);
    m_teamRank.try_emplace(teamId, 0);
}

void TeamDeathMatchModel::AddPlayer(const std::string& playerId) {
    m_playerPoints.try_emplace(playerId, 0);
}

// Player and team are floored separately: a player at 0 in a team at 3 who gets -1 stays at 0
// while the team drops to 2, so a team's points need not equal its players' sum.
void TeamDeathMatchModel::AddPoints(const std::string& playerId, int32_t teamId, int32_t delta) {
    int32_t& playerPoints = m_playerPoints[playerId];
    playerPoints = std::max(playerPoints + delta, 0);
    auto team = m_teamPoints.find(teamId);
    if (team != m_teamPoints.end()) {
        // The ordered map's iterator gives only const access through ->second; value() is the way
        // to write.
        team.value() = std::max(team->second + delta, 0);
    }
}

void TeamDeathMatchModel::UpdateTeamsRank() {
    m_teamRank = Teams::TeamStandings::Ranks(m_teamPoints);
}

std::vector<int32_t> TeamDeathMatchModel::GetWinnerTeamIds() const {
    return Teams::TeamStandings::Winners(m_teamPoints);
}

void TeamDeathMatchModel::Dispose() {
    m_teamPoints.clear();
    m_playerPoints.clear();
    m_teamRank.clear();
}

}  // namespace GRVN::Game::GameModes::TeamDeathMatch
