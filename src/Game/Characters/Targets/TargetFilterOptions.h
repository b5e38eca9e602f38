#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "Game/Characters/Data/CharacterType.h"

namespace GRVN::Game::Characters::Targets {

// What a closest-target query may return; made per query.
struct TargetFilterOptions {
    // None: no limit. A target exactly at the distance is not returned.
    std::optional<float> MaxDistance;
    // A player of this id is never a target; empty filters no one.
    std::optional<std::string> ExcludePlayerId;
    // Empty: every kind.
    std::unordered_set<Data::CharacterType> IncludeTypes;
    // Players of this team are never targets (only where the match has teams).
    std::optional<int32_t> ExcludeTeamId;
};

}  // namespace GRVN::Game::Characters::Targets
