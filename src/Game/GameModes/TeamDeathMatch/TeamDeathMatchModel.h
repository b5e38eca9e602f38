#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/UI/HUD/TeamMatch/ITeamGameModeHUD.h"

namespace GRVN::Game::GameModes::TeamDeathMatch {

// The state of one team deathmatch: its clock marks, the points of every team and player and
// the teams' ranks. A plain object the controller creates at its initialisation; it holds no
// rule of when points are earned, only how they are counted, ranked and crowned.
class TeamDeathMatchModel {
public:
    using TeamValues = UI::HUD::TeamMatch::TeamValues;
    // Player id to points, in the order the players were added.
    using PlayerValues = tsl::ordered_map<std::string, int32_t>;

    // UTC clock ticks (100 ns) when the match became active and when it closed.
    int64_t TicksMatchStarted() const { return m_ticksMatchStarted; }
    void SetTicksMatchStarted(int64_t ticks) { m_ticksMatchStarted = ticks; }
    int64_t TicksMatchEnded() const { return m_ticksMatchEnded; }
    void SetTicksMatchEnded(int64_t ticks) { m_ticksMatchEnded = ticks; }

    // Never below 0: a negative value is kept as 0.
    float SecondsLeft() const { return m_secondsLeft; }
    void SetSecondsLeft(float seconds);

    // The points a team needs to win early; 0 or less is reached by any team after any kill.
    int32_t PointsGoal() const { return m_pointsGoal; }
    void SetPointsGoal(int32_t pointsGoal) { m_pointsGoal = pointsGoal; }

    // In team order (the order the teams were added, 0 first).
    const TeamValues& TeamPoints() const { return m_teamPoints; }
    const PlayerValues& PlayerPoints() const { return m_playerPoints; }
    // Rank index per team, 0 for the best; distinct, so equal points take consecutive ranks.
    const TeamValues& TeamRank() const { return m_teamRank; }

    // Puts the team in with 0 points and rank 0; a team already held is left as it is.
    void AddTeam(int32_t teamId);
    // Puts the player in with 0 points; a player already held is left as it is.
    void AddPlayer(const std::string& playerId);
    bool HasTeam(int32_t teamId) const { return m_teamPoints.contains(teamId); }

    // Adds `delta` to the player's points and to its team's, and raises each back to 0 on its
    // own when it went below. A player not held yet is added; a team not held is left alone.
    void AddPoints(const std::string& playerId, int32_t teamId, int32_t delta);

    // Ranks the teams: distinct point values from the highest down, and within one value the
    // teams in team order, each taking the next rank index.
    void UpdateTeamsRank();

    // Every team at the highest score, in team order; every team when none has more than 0.
    std::vector<int32_t> GetWinnerTeamIds() const;

    // Forgets every team and player.
    void Dispose();

private:
    int64_t m_ticksMatchStarted = 0;
    int64_t m_ticksMatchEnded = 0;
    float m_secondsLeft = 0.0f;
    int32_t m_pointsGoal = 0;
    TeamValues m_teamPoints;
    PlayerValues m_playerPoints;
    TeamValues m_teamRank;
};

}  // namespace GRVN::Game::GameModes::TeamDeathMatch
