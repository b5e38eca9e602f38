#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>

#include "Services/GameModes/ChasingMoney/Data/WeaponLevelInfo.h"

namespace GRVN::Services::GameModes::ChasingMoney::Data {

// The player's and the bot players' stats at one in-match level of the money chase.
struct PlayerLevelInfo {
    int32_t PlayersHealth = 0;
    float PlayerDodgeCooldown = 0.0f;
    float PlayerRunningSpeed = 0.0f;
    int32_t BotHealth = 0;
    float BotShootingDistance = 0.0f;
    float BotRunningSpeed = 0.0f;
    float BotAngularSpeed = 0.0f;
    float BotAimingAngleToShoot = 0.0f;
    float WeightDifficultyKillPlayerModifier = 0.0f;
    // Weapon id to the weapon's values at this level, in the weapons tab's order; a weapon
    // without a progression row is absent.
    tsl::ordered_map<std::string, Data::WeaponLevelInfo> WeaponLevelInfo;

    bool operator==(const PlayerLevelInfo&) const = default;
};

}  // namespace GRVN::Services::GameModes::ChasingMoney::Data
