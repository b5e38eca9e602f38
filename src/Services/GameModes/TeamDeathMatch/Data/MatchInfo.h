#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Services/Levels/Data/LevelInfo.h"
#include "Services/Levels/Data/SpawnPointLists.h"

namespace GRVN::Services::GameModes::TeamDeathMatch::Data {

// One team deathmatch match as the configuration describes it. A value: the service hands out
// copies and never changes a record once built. A default-constructed record is the empty
// match: no id, the empty level, zeros, no lists.
struct MatchInfo {
    std::optional<std::string> Id;
    // The level the match is played on, copied.
    Levels::Data::LevelInfo LevelInfo;
    float MatchSeconds = 0.0f;
    int32_t PointsGoal = 0;
    int32_t NumberOfTeams = 0;
    int32_t NumberOfMembersPerTeam = 0;
    // By team id: team 0 (the local player's) has the level's first list, teams 1, 2, ... the
    // match row's own lists in order.
    Levels::Data::SpawnPointLists TeamsSpawnPositions;

    bool operator==(const MatchInfo&) const = default;
};

}  // namespace GRVN::Services::GameModes::TeamDeathMatch::Data
