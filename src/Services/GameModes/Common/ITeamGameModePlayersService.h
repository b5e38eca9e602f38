#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace GRVN::Services::GameModes::Common {

// The team of every player of a team match; bound only in the team modes, so users take it as
// optional.
class ITeamGameModePlayersService {
public:
    using TeamPlayerIdsMap = tsl::ordered_map<int32_t, std::vector<std::string>>;

    virtual ~ITeamGameModePlayersService() = default;

    // Team id to the ids of its players in spawn order; a team with no player left is absent.
    virtual const TeamPlayerIdsMap& TeamPlayerIds() const = 0;
    virtual const std::unordered_map<std::string, int32_t>& PlayerTeamIds() const = 0;
};

}  // namespace GRVN::Services::GameModes::Common
