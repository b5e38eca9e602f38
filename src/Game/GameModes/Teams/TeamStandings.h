#pragma once

#include <cstdint>
#include <vector>

#include "Game/UI/HUD/TeamMatch/ITeamGameModeHUD.h"

namespace GRVN::Game::GameModes::Teams {

// How both team modes stand their teams from the teams' points, walked in the table's order.
class TeamStandings {
public:
    using TeamValues = UI::HUD::TeamMatch::TeamValues;

    // Rank per team, 0 the best: the distinct point values from the highest, and within one
    // value the teams in table order, each taking the next rank. Ranks are therefore distinct,
    // ties going to the earlier team (points 4, 7, 7 rank 2, 0, 1).
    static TeamValues Ranks(const TeamValues& teamPoints);
    // Every team at the highest score above 0; when no team is above 0, every team at exactly 0.
    // A team below 0 never wins.
    static std::vector<int32_t> Winners(const TeamValues& teamPoints);
};

}  // namespace GRVN::Game::GameModes::Teams
