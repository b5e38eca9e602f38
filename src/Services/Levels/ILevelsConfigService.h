#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "Services/Levels/Data/LevelInfo.h"

namespace GRVN::Services::Levels {

// The levels of the configuration and the level being played.
class ILevelsConfigService {
public:
    using LevelsById = tsl::ordered_map<std::string, Data::LevelInfo>;

    virtual ~ILevelsConfigService() = default;

    // Level id to level, in the levels tab's order.
    virtual const LevelsById& Levels() const = 0;
    // The level of the last game scene that announced itself; the empty level before the first.
    // It is not reset when a game scene is left.
    virtual Data::LevelInfo CurrentLevel() const = 0;
};

}  // namespace GRVN::Services::Levels
