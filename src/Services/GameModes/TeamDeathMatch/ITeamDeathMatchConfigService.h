#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "Services/GameModes/TeamDeathMatch/Data/MatchInfo.h"

namespace GRVN::Services::GameModes::TeamDeathMatch {

// The team deathmatch matches of the configuration and the match of the level being played.
class ITeamDeathMatchConfigService {
public:
    using MatchesById = tsl::ordered_map<std::string, Data::MatchInfo>;

    virtual ~ITeamDeathMatchConfigService() = default;

    // Match id to match, in the tab's order.
    virtual const MatchesById& Matches() const = 0;
    // The first match of the current level; the empty match before the first level event and
    // on a level without a team deathmatch match.
    virtual Data::MatchInfo CurrentMatch() const = 0;
};

}  // namespace GRVN::Services::GameModes::TeamDeathMatch
