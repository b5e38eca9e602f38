#pragma once

#include <cstdint>

#include "Services/Levels/Data/SpawnPointLists.h"

namespace GRVN::Game::GameModes::Teams {

// The shape of a team match: its teams, the members of each (the local player included in
// team 0) and each team's spawn points, by team index.
struct MatchSpawnData {
    int32_t NumberOfTeams = 0;
    int32_t NumberOfMembersPerTeam = 0;
    Services::Levels::Data::SpawnPointLists TeamsSpawnPositions;
};

}  // namespace GRVN::Game::GameModes::Teams
