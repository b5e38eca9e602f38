#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace GRVN::Services::GameModes::Common {

// The team of every player of a team match; bound only in the team modes, so users take it as
// optional.
class ITeamGameModePlayersService {
public:
    virtual ~ITeamGameModePlayersService() = default;

    virtual const std::unordered_map<std::string, int32_t>& PlayerTeamIds() const = 0;
};

}  // namespace GRVN::Services::GameModes::Common
