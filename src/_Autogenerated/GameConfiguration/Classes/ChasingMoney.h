/*
 * Holds one match's settings as plain members and pairs them with their JSON keys in a
 * compile-time table. Fields() describes the row through member pointers, so code that fills a row
 * can walk the tuple without naming this type's members. OnAfterDeserialize is the row's hook for
 * work on values already read. A new setting needs both a member and an entry in the table,
 * because a member without an entry is invisible to code that goes by the table.
 */
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "QModules/GameConfiguration/ConfigLoader/ABaseConfigClass.h"
#include "QModules/GameConfiguration/ConfigLoader/Duration.h"
#include "engine/json/Field.h"
#include "engine/json/GlmJson.h"

namespace QModules::GameConfiguration::ConfigLoader {

// One row of the "chasingMoney" tab: one money-chase match.
class ChasingMoney : public ABaseConfigClass {
public:
    std::string levelId;
    Duration matchTimer;
    std::vector<Duration> policeLevelTimer;
    // The numbers here and below start at zero and the flag at false, so a row that was never
    // filled has defined values; the strings and vectors start empty.
    int32_t numberOfTeams = 0;
    int32_t numberOfMembersPerTeam = 0;
    std::string spawnPositionOtherTeams;
    // The minimum and maximum are independent fields, here and for the guards and police below.
    // Nothing in this class orders them, so code drawing an amount between them has to mind the
    // case where they are equal or swapped.
    int32_t civiliansMinMoneyOnDeath = 0;
    int32_t civiliansMaxMoneyOnDeath = 0;
    int32_t guardsMinMoneyOnDeath = 0;
    int32_t guardsMaxMoneyOnDeath = 0;
    int32_t policeMinMoneyOnDeath = 0;
    int32_t policeMaxMoneyOnDeath = 0;
    float playerBotWeightDistanceMultiplier = 0.0f;
    float playerBotWeightMoneyAmountMultiplier = 0.0f;
    float playerBotWeightDifficultyPickDroppedMoney = 0.0f;
    float playerBotWeightDifficultyKillCivilian = 0.0f;
    float playerBotWeightDifficultyKillPlayer = 0.0f;
    float playerBotWeightDifficultyKillBriefcaseCarrier = 0.0f;
    float playerBotRecheckGoalsCooldown = 0.0f;
    float cashLosingPercent = 0.0f;
    // Each element is a pair of floats, and the JSON support for glm types is included above for
    // it.
    std::vector<glm::vec2> moneyPacks;
    int32_t maxProgressionLevel = 0;
    std::vector<int32_t> moneyProgressionLevels;
    bool isRespawnEnabled = false;

    void OnAfterDeserialize() override;

    // The entries have different types, hence a tuple and not an array. The key is a separate
    // string from the member name, so renaming a member leaves the JSON key as it was, while
    // changing the string changes which key the row answers to. The "id" entry points at a member
    // inherited from the base class.
    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{
            Field{"id", &ChasingMoney::id},
            Field{"levelId", &ChasingMoney::levelId},
            Field{"matchTimer", &ChasingMoney::matchTimer},
            Field{"policeLevelTimer", &ChasingMoney::policeLevelTimer},
            Field{"numberOfTeams", &ChasingMoney::numberOfTeams},
            Field{"numberOfMembersPerTeam", &ChasingMoney::numberOfMembersPerTeam},
            Field{"spawnPositionOtherTeams", &ChasingMoney::spawnPositionOtherTeams},
            Field{"civiliansMinMoneyOnDeath", &ChasingMoney::civiliansMinMoneyOnDeath},
            Field{"civiliansMaxMoneyOnDeath", &ChasingMoney::civiliansMaxMoneyOnDeath},
            Field{"guardsMinMoneyOnDeath", &ChasingMoney::guardsMinMoneyOnDeath},
            Field{"guardsMaxMoneyOnDeath", &ChasingMoney::guardsMaxMoneyOnDeath},
            Field{"policeMinMoneyOnDeath", &ChasingMoney::policeMinMoneyOnDeath},
            Field{"policeMaxMoneyOnDeath", &ChasingMoney::policeMaxMoneyOnDeath},
            Field{"playerBotWeightDistanceMultiplier", &ChasingMoney::playerBotWeightDistanceMultiplier},
            Field{"playerBotWeightMoneyAmountMultiplier", &ChasingMoney::playerBotWeightMoneyAmountMultiplier},
            Field{"playerBotWeightDifficultyPickDroppedMoney",
                  &ChasingMoney::playerBotWeightDifficultyPickDroppedMoney},
            Field{"playerBotWeightDifficultyKillCivilian", &ChasingMoney::playerBotWeightDifficultyKillCivilian},
            Field{"playerBotWeightDifficultyKillPlayer", &ChasingMoney::playerBotWeightDifficultyKillPlayer},
            Field{"playerBotWeightDifficultyKillBriefcaseCarrier",
                  &ChasingMoney::playerBotWeightDifficultyKillBriefcaseCarrier},
            Field{"playerBotRecheckGoalsCooldown", &ChasingMoney::playerBotRecheckGoalsCooldown},
            Field{"cashLosingPercent", &ChasingMoney::cashLosingPercent},
            Field{"moneyPacks", &ChasingMoney::moneyPacks},
            Field{"maxProgressionLevel", &ChasingMoney::maxProgressionLevel},
            Field{"moneyProgressionLevels", &ChasingMoney::moneyProgressionLevels},
            Field{"isRespawnEnabled", &ChasingMoney::isRespawnEnabled}};
    }
};

}  // namespace QModules::GameConfiguration::ConfigLoader
