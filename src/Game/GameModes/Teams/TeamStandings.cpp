/*
 * Derives ranks and winners from a table of team points, without keeping any state.
 */
#include "Game/GameModes/Teams/TeamStandings.h"

#include <algorithm>
#include <functional>

namespace GRVN::Game::GameModes::Teams {

TeamStandings::TeamValues TeamStandings::Ranks(const TeamValues& teamPoints) {
    std::vector<int32_t> values;
    values.reserve(teamPoints.size());
    for (const auto& [team, points] : teamPoints) {
        values.push_back(points);
    }
    std::sort(values.begin(), values.end(), std::greater<>());
    // Duplicates must go: with 7, 7, 4 the second 7 would visit both tied teams again and
    // overwrite ranks 0 and 1 with 2 and 3.
    values.erase(std::unique(values.begin(), values.end()), values.end());

    // Listed in the teams' own order, as the HUD and the results read them.
    TeamValues ranks;
    for (const auto& [team, points] : teamPoints) {
        ranks.insert_or_assign(team, 0);
    }
    int32_t rank = 0;
    for (const int32_t value : values) {
        for (const auto& [team, points] : teamPoints) {
            if (points == value) {
                ranks.insert_or_assign(team, rank);
                ++rank;
            }
        }
    }
    return ranks;
}

std::vector<int32_t> TeamStandings::Winners(const TeamValues& teamPoints) {
    // Starting at 0 shuts out negative scores. For 0, 5, 5 the first team is listed, then replaced
    // by the second, and the third joins it. If all are negative, the list stays empty.
    int32_t best = 0;
    std::vector<int32_t> winners;
    for (const auto& [team, points] : teamPoints) {
        if (points > best) {
            best = points;
            winners = {team};
        } else if (points == best) {
            winners.push_back(team);
        }
    }
    return winners;
}

}  // namespace GRVN::Game::GameModes::Teams
