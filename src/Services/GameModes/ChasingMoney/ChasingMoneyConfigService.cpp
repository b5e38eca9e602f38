/*
 * Rebuilds the money-chase matches and their shared level table from the configuration, and
 * exposes the match of the current level. LoadConfigData filters and converts the rows one by one,
 * tracks the largest level count among those kept, and hands that count to
 * MatchProgressionInfoBuilder once the loop is over. It reads the levels and weapons services
 * while it runs, so both must hold their records by then. The current match is left to a follower
 * that is given the match map, the levels service and the event bus.
 */
#include "Services/GameModes/ChasingMoney/ChasingMoneyConfigService.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "QModules/EventsManager/IEventBus.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/ConfigRowIds.h"
#include "Services/GameModes/ChasingMoney/MatchProgressionInfoBuilder.h"
#include "Services/GameModes/Common/MatchRows.h"
#include "Services/Levels/ILevelsConfigService.h"
#include "Services/Levels/Parsers/SpawnPointsParser.h"
#include "Services/Weapons/IWeaponsConfigService.h"

namespace GRVN::Services::GameModes::ChasingMoney {

using Common::MatchRows;
using QModules::EventsManager::IEventBus;

namespace {
constexpr std::string_view OWNER = "ChasingMoneyConfigService";
}

// The parameters are moved from as the initialisers run, so m_currentMatch is given the members
// and the base's eventBus, not the parameters. It is declared last in the class, which means
// m_matches and m_levelsConfigService are already constructed when it receives them.
ChasingMoneyConfigService::ChasingMoneyConfigService(
    std::shared_ptr<Configs::Config> facade, std::shared_ptr<IEventBus> bus,
    std::shared_ptr<Levels::ILevelsConfigService> levelsConfigService,
    std::shared_ptr<Weapons::IWeaponsConfigService> weaponsConfigService)
    : FeatureConfigService(std::move(facade), std::move(bus)),
      m_levelsConfigService(std::move(levelsConfigService)),
      m_weaponsConfigService(std::move(weaponsConfigService)),
      m_currentMatch(m_matches, m_levelsConfigService, eventBus) {}

ChasingMoneyConfigService::~ChasingMoneyConfigService() = default;

void ChasingMoneyConfigService::InitializeFeature() {
    // Paired with Follow(false) in DisposeFeature.
    m_currentMatch.Follow(true);
}

void ChasingMoneyConfigService::DisposeFeature() {
    m_currentMatch.Follow(false);
}

void ChasingMoneyConfigService::LoadConfigData() {
    // Starting empty drops matches whose rows are gone and keeps ids from an earlier load from
    // counting as repeated.
    m_matches = {};
    // The first kept row sets it, so a bad value of a lone row reaches the builder's check.
    std::optional<int32_t> levelCount;
    for (const auto& [key, row] : config->ChasingMoney()) {
        // The check is handed only the matches kept so far, so an id whose earlier row was dropped
        // further down is still free for a later row.
        if (!Configs::ConfigRowIds::CanAdd(m_matches, row.id, OWNER, "chasingMoney")) {
            continue;
        }
        const Levels::Data::SpawnPointLists otherTeams =
            Levels::Parsers::SpawnPointsParser::ParseSpawnPoints(row.spawnPositionOtherTeams);
        const Levels::Data::LevelInfo* level =
            MatchRows::FindLevel(m_levelsConfigService->Levels(), row.levelId, row.id, OWNER);
        // The order matters for the log: a row without a usable level stops at the first test, and
        // its timer is not checked.
        if (level == nullptr || !MatchRows::HasMatchTimer(row.matchTimer, row.id, OWNER)) {
            continue;
        }
        // Declared inside the loop, so each match starts with a fresh list and can take it over by
        // move below.
        std::vector<float> policeLevelTimer;
        policeLevelTimer.reserve(row.policeLevelTimer.size());
        for (const auto& step : row.policeLevelTimer) {
            policeLevelTimer.push_back(step.Seconds());
        }
        // The level is copied into the record, so the pointer from FindLevel is not needed after
        // this statement.
        m_matches.emplace(
            row.id,
            Data::MatchInfo{
                .Id = row.id,
                .LevelInfo = *level,
                .MatchSeconds = row.matchTimer.Seconds(),
                .NumberOfTeams = row.numberOfTeams,
                .NumberOfMembersPerTeam = row.numberOfMembersPerTeam,
                .TeamsSpawnPositions = MatchRows::TeamsSpawnPositions(*level, otherTeams),
                .CiviliansMinMoneyOnDeath = row.civiliansMinMoneyOnDeath,
                .CiviliansMaxMoneyOnDeath = row.civiliansMaxMoneyOnDeath,
                .PoliceMinMoneyOnDeath = row.policeMinMoneyOnDeath,
                .PoliceMaxMoneyOnDeath = row.policeMaxMoneyOnDeath,
                .GuardsMinMoneyOnDeath = row.guardsMinMoneyOnDeath,
                .GuardsMaxMoneyOnDeath = row.guardsMaxMoneyOnDeath,
                .PlayerBotWeightDistanceMultiplier = row.playerBotWeightDistanceMultiplier,
                .PlayerBotWeightMoneyAmountMultiplier = row.playerBotWeightMoneyAmountMultiplier,
                .PlayerBotWeightDifficultyPickDroppedMoney = row.playerBotWeightDifficultyPickDroppedMoney,
                .PlayerBotWeightDifficultyKillCivilian = row.playerBotWeightDifficultyKillCivilian,
                .PlayerBotWeightDifficultyKillPlayer = row.playerBotWeightDifficultyKillPlayer,
                .PlayerBotWeightDifficultyKillBriefcaseCarrier = row.playerBotWeightDifficultyKillBriefcaseCarrier,
                .PlayerBotRecheckGoalsCooldown = row.playerBotRecheckGoalsCooldown,
                .CashLosingPercent = row.cashLosingPercent,
                .MoneyPacks = row.moneyPacks,
                .PoliceLevelTimer = std::move(policeLevelTimer),
                .MaxProgressionLevel = row.maxProgressionLevel,
                .MoneyProgressionLevels = row.moneyProgressionLevels,
                .IsRespawnEnabled = row.isRespawnEnabled,
            });
        // Only rows that reached this point count. Maximums of 5, 8 and 3 give 5, then 8, then 8.
        // A lone row with -2 gives -2, which Build refuses; starting from 0 would have hidden it.
        levelCount = std::max(levelCount.value_or(row.maxProgressionLevel), row.maxProgressionLevel);
    }
    // The table is replaced on every load, even when Build returns an empty one, so no old levels
    // survive. Without any kept row the count is 0 and the table is empty. A match with a maximum
    // of 5 shares the longer table of a match with 8.
    m_matchProgressionInfo =
        MatchProgressionInfoBuilder::Build(config->Settings(), m_weaponsConfigService->Weapons(),
                                           levelCount.value_or(0), config->PlayersProgressionChasingMoney());
}

}  // namespace GRVN::Services::GameModes::ChasingMoney
