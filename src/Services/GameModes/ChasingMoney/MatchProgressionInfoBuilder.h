#pragma once

#include <cstdint>

#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"
#include "Services/GameModes/ChasingMoney/Data/MatchProgressionInfo.h"
#include "Services/Weapons/IWeaponsConfigService.h"

namespace GRVN::Services::GameModes::ChasingMoney {

// Builds the money chase's in-match level table: for each level, the player's and the bots'
// stats and every weapon's values, each a base value times that level's multiplier from the
// progression tab (multiplier 1 past the end of a list).
class MatchProgressionInfoBuilder {
public:
    using ProgressionRow = QModules::GameConfiguration::ConfigLoader::PlayersProgressionChasingMoney;
    using ProgressionTab = QModules::GameConfiguration::ConfigLoader::ConfigData::Tab<ProgressionRow>;

    // A match's levels are reached one money threshold at a time, so a designer's table stays in
    // the tens; a count past this bound is a typing slip, not a table worth the memory.
    static constexpr int32_t MAX_LEVEL_COUNT = 1000;

    // `levelCount` levels; none for 0. A negative count, or one above MAX_LEVEL_COUNT, is
    // logged and refused: the table is empty. The stats' base values come from `settings`, the
    // weapons' from `weapons`. A stat row that is missing, or a row without the multiplier list
    // it needs, is logged once and keeps the base value at every level. A weapon without a
    // "weapon_" row is logged at every level and left out of that level's weapons.
    static Data::MatchProgressionInfo Build(const QModules::GameConfiguration::ConfigLoader::Settings& settings,
                                            const Weapons::IWeaponsConfigService::WeaponsById& weapons,
                                            int32_t levelCount, const ProgressionTab& progression);
};

}  // namespace GRVN::Services::GameModes::ChasingMoney
