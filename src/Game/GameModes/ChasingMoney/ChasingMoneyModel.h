#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/GameModes/ChasingMoney/PlayerMatchStats.h"
#include "Game/UI/HUD/IChasingMoneyHUD.h"
#include "Game/UI/HUD/TeamMatch/ITeamGameModeHUD.h"

namespace GRVN::Game::GameModes::ChasingMoney {

// The state of one money-chase match and the rules that read only it. Every map is walked in
// insertion order, which the rules depend on: teams 0 to NumberOfTeams - 1, players "0" to N - 1.
struct ChasingMoneyModel {
    using TeamValues = UI::HUD::TeamMatch::TeamValues;
    using Points = UI::HUD::IChasingMoneyHUD::PlayerPoints;
    using DeathPlaces = UI::HUD::IChasingMoneyHUD::PlayerDeathPlaces;

    // The richest player as the top-player search finds it.
    struct Top {
        // Empty when nobody has more than 0 points.
        std::string id;
        int32_t points = 0;
    };

    // UTC ticks (100-nanosecond units) when the match became active.
    int64_t TicksMatchStarted = 0;
    // Never below 0.
    float SecondsLeft = 0.0f;
    TeamValues TeamPoints;
    Points PlayerPoints;
    // 0 for the best team; every team has its own rank.
    TeamValues TeamRank;
    // Absent until the first top-player search, then the empty text while nobody leads.
    std::optional<std::string> TopPlayer;
    PlayerMatchStats playerMatchStats;
    // The final place of each eliminated player, set once per player.
    DeathPlaces PlayerDeathPlaces;

    // One entry with 0 per team and per player; the player ids are the decimal texts of a
    // running counter, team by team, the ids the mode's spawner gives.
    void SetUpTeams(int32_t numberOfTeams, int32_t numberOfMembersPerTeam);

    // Ranks by points, highest first; equal points take consecutive ranks in team order
    // (points 4, 7, 7 rank 2, 0, 1).
    void RankTeams();

    // The first player in table order holding the greatest points above 0.
    Top FindTopPlayer() const;

    // The teams tied at the highest points of at least 0; every team at exactly 0 when nobody
    // is above it; a team below 0 never wins.
    std::vector<int32_t> WinnerTeams() const;

    // Gives an eliminated player the next place from the bottom: the first of N players gets
    // N, the next N - 1. False, and nothing changes, when the player already has a place.
    bool RecordDeathPlace(const std::string& playerId);

    // Empties the teams' and players' tables.
    void Dispose();
};

}  // namespace GRVN::Game::GameModes::ChasingMoney
