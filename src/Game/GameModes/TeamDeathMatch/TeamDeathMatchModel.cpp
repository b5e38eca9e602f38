#include "Game/GameModes/TeamDeathMatch/TeamDeathMatchModel.h"

#include <algorithm>
#include <functional>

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

void TeamDeathMatchModel::AddPoints(const std::string& playerId, int32_t teamId, int32_t delta) {
    int32_t& playerPoints = m_playerPoints[playerId];
    playerPoints = std::max(playerPoints + delta, 0);
    auto team = m_teamPoints.find(teamId);
    if (team != m_teamPoints.end()) {
        team.value() = std::max(team->second + delta, 0);
    }
}

void TeamDeathMatchModel::UpdateTeamsRank() {
    std::vector<int32_t> values;
    values.reserve(m_teamPoints.size());
    for (const auto& [teamId, points] : m_teamPoints) {
        values.push_back(points);
    }
    std::sort(values.begin(), values.end(), std::greater<>());
    values.erase(std::unique(values.begin(), values.end()), values.end());

    int32_t rank = 0;
    for (const int32_t value : values) {
        for (const auto& [teamId, points] : m_teamPoints) {
            if (points == value) {
                m_teamRank[teamId] = rank;
                ++rank;
            }
        }
    }
}

std::vector<int32_t> TeamDeathMatchModel::GetWinnerTeamIds() const {
    std::vector<int32_t> winners;
    int32_t bestScore = 0;
    for (const auto& [teamId, points] : m_teamPoints) {
        if (points > bestScore) {
            winners.clear();
            bestScore = points;
        }
        if (points == bestScore) {
            winners.push_back(teamId);
        }
    }
    return winners;
}

void TeamDeathMatchModel::Dispose() {
    m_teamPoints.clear();
    m_playerPoints.clear();
    m_teamRank.clear();
}

}  // namespace GRVN::Game::GameModes::TeamDeathMatch
