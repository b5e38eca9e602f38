#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "Services/GameModes/ChasingMoney/Data/MatchInfo.h"
#include "Services/GameModes/ChasingMoney/Data/MatchProgressionInfo.h"

namespace GRVN::Services::GameModes::ChasingMoney {

// The money-chase matches of the configuration, their shared in-match level table, and the
// match of the level being played.
class IChasingMoneyConfigService {
public:
    using MatchesById = tsl::ordered_map<std::string, Data::MatchInfo>;

    virtual ~IChasingMoneyConfigService() = default;

    // Match id to match, in the tab's order.
    virtual const MatchesById& Matches() const = 0;
    // One level per level of the longest match; shared by every match.
    virtual const Data::MatchProgressionInfo& MatchProgressionInfo() const = 0;
    // The first match of the current level; the empty match before the first level event and
    // on a level without a money-chase match.
    virtual Data::MatchInfo CurrentMatch() const = 0;
};

}  // namespace GRVN::Services::GameModes::ChasingMoney
