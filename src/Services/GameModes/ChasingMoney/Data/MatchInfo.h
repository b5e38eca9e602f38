#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Services/Levels/Data/LevelInfo.h"
#include "Services/Levels/Data/SpawnPointLists.h"

namespace GRVN::Services::GameModes::ChasingMoney::Data {

// One money-chase match as the configuration describes it. A value: the service hands out
// copies and never changes a record once built. A default-constructed record is the empty
// match: no id, the empty level, zeros, no lists.
struct MatchInfo {
    std::optional<std::string> Id;
    // The level the match is played on, copied.
    Levels::Data::LevelInfo LevelInfo;
    float MatchSeconds = 0.0f;
    int32_t NumberOfTeams = 0;
    int32_t NumberOfMembersPerTeam = 0;
    // By team id: team 0 (the local player's) has the level's first list, teams 1, 2, ... the
    // match row's own lists in order.
    Levels::Data::SpawnPointLists TeamsSpawnPositions;
    int32_t CiviliansMinMoneyOnDeath = 0;
    int32_t CiviliansMaxMoneyOnDeath = 0;
    int32_t PoliceMinMoneyOnDeath = 0;
    int32_t PoliceMaxMoneyOnDeath = 0;
    int32_t GuardsMinMoneyOnDeath = 0;
    int32_t GuardsMaxMoneyOnDeath = 0;
    float PlayerBotWeightDistanceMultiplier = 0.0f;
    float PlayerBotWeightMoneyAmountMultiplier = 0.0f;
    float PlayerBotWeightDifficultyPickDroppedMoney = 0.0f;
    float PlayerBotWeightDifficultyKillCivilian = 0.0f;
    float PlayerBotWeightDifficultyKillPlayer = 0.0f;
    float PlayerBotWeightDifficultyKillBriefcaseCarrier = 0.0f;
    float PlayerBotRecheckGoalsCooldown = 0.0f;
    // Share of a player's money lost on death.
    float CashLosingPercent = 0.0f;
    // The pick-up packs dropped money is split into.
    std::vector<glm::vec2> MoneyPacks;
    // Seconds of each police-level step, in order.
    std::vector<float> PoliceLevelTimer;
    int32_t MaxProgressionLevel = 0;
    // Money thresholds of the in-match levels.
    std::vector<int32_t> MoneyProgressionLevels;
    bool IsRespawnEnabled = false;

    bool operator==(const MatchInfo&) const = default;
};

}  // namespace GRVN::Services::GameModes::ChasingMoney::Data
