/*
 * Builds the team deathmatch records from configuration rows and lets a follower pick the current
 * one at each level event. LoadConfigData refills m_matches in place, and the follower refers to
 * that same map: it finds the new records at the next event, while the match it already copied
 * stays until then. The levels must be loaded first, since each row is resolved against them.
 */
#include "Services/GameModes/TeamDeathMatch/TeamDeathMatchConfigService.h"

#include <utility>

#include "QModules/EventsManager/IEventBus.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/ConfigRowIds.h"
#include "Services/GameModes/Common/MatchRows.h"
#include "Services/Levels/ILevelsConfigService.h"
#include "Services/Levels/Parsers/SpawnPointsParser.h"

namespace GRVN::Services::GameModes::TeamDeathMatch {

using Common::MatchRows;
using QModules::EventsManager::IEventBus;

namespace {
constexpr std::string_view OWNER = "TeamDeathMatchConfigService";
}

// The follower takes m_matches by reference and copies m_levelsConfigService, so both must stay
// declared before it in the class. It gets the inherited eventBus because `bus` has already been
// moved from.
TeamDeathMatchConfigService::TeamDeathMatchConfigService(
    std::shared_ptr<Configs::Config> facade, std::shared_ptr<IEventBus> bus,
    std::shared_ptr<Levels::ILevelsConfigService> levelsConfigService)
    : FeatureConfigService(std::move(facade), std::move(bus)),
      m_levelsConfigService(std::move(levelsConfigService)),
      m_currentMatch(m_matches, m_levelsConfigService, eventBus) {}

TeamDeathMatchConfigService::~TeamDeathMatchConfigService() = default;

void TeamDeathMatchConfigService::InitializeFeature() {
    m_currentMatch.Follow(true);
}

void TeamDeathMatchConfigService::DisposeFeature() {
    m_currentMatch.Follow(false);
}

void TeamDeathMatchConfigService::LoadConfigData() {
    // Without this reset, ids from an earlier load would count as repeats and their rows would be
    // skipped.
    m_matches = {};
    for (const auto& [key, row] : config->TeamDeathMatch()) {
        if (!Configs::ConfigRowIds::CanAdd(m_matches, row.id, OWNER, "teamDeathMatch")) {
            continue;
        }
        const Levels::Data::SpawnPointLists otherTeams =
            Levels::Parsers::SpawnPointsParser::ParseSpawnPoints(row.spawnPositionOtherTeams);
        const Levels::Data::LevelInfo* level =
            MatchRows::FindLevel(m_levelsConfigService->Levels(), row.levelId, row.id, OWNER);
        // The null test comes first, so a row with an unusable level logs only that and its timer
        // is not examined.
        if (level == nullptr || !MatchRows::HasMatchTimer(row.matchTimer, row.id, OWNER)) {
            continue;
        }
        m_matches.emplace(row.id, Data::MatchInfo{
                                      .Id = row.id,
                                      .LevelInfo = *level,
                                      .MatchSeconds = row.matchTimer.Seconds(),
                                      .PointsGoal = row.pointsGoal,
                                      .NumberOfTeams = row.numberOfTeams,
                                      .NumberOfMembersPerTeam = row.numberOfMembersPerTeam,
                                      .TeamsSpawnPositions = MatchRows::TeamsSpawnPositions(*level, otherTeams),
                                  });
    }
}

}  // namespace GRVN::Services::GameModes::TeamDeathMatch
