#include "Services/GameModes/TeamDeathMatch/TeamDeathMatchConfigService.h"

#include <utility>

#include "Game/Level/Events/LevelInitializedEvent.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/ConfigRowIds.h"
#include "Services/GameModes/Common/MatchRows.h"
#include "Services/Levels/ILevelsConfigService.h"
#include "Services/Levels/Parsers/SpawnPointsParser.h"

namespace GRVN::Services::GameModes::TeamDeathMatch {

using Common::MatchRows;
using Game::Level::Events::LevelInitializedEvent;
using QModules::EventsManager::IEventBus;

namespace {
constexpr std::string_view OWNER = "TeamDeathMatchConfigService";
}

TeamDeathMatchConfigService::TeamDeathMatchConfigService(
    std::shared_ptr<Configs::Config> facade, std::shared_ptr<IEventBus> bus,
    std::shared_ptr<Levels::ILevelsConfigService> levelsConfigService)
    : FeatureConfigService(std::move(facade), std::move(bus)), m_levelsConfigService(std::move(levelsConfigService)) {}

TeamDeathMatchConfigService::~TeamDeathMatchConfigService() {
    ManageListeners(false);
}

void TeamDeathMatchConfigService::InitializeFeature() {
    ManageListeners(true);
}

void TeamDeathMatchConfigService::DisposeFeature() {
    ManageListeners(false);
}

void TeamDeathMatchConfigService::LoadConfigData() {
    m_matches = {};
    for (const auto& [key, row] : config->TeamDeathMatch()) {
        if (!Configs::ConfigRowIds::CanAdd(m_matches, row.id, OWNER, "teamDeathMatch")) {
            continue;
        }
        const Levels::Data::SpawnPointLists otherTeams =
            Levels::Parsers::SpawnPointsParser::ParseSpawnPoints(row.spawnPositionOtherTeams);
        const Levels::Data::LevelInfo* level =
            MatchRows::FindLevel(m_levelsConfigService->Levels(), row.levelId, row.id, OWNER);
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

void TeamDeathMatchConfigService::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    const auto callback =
        IEventBus::Callback<LevelInitializedEvent>::From(this, &TeamDeathMatchConfigService::OnLevelInitialized);
    if (add) {
        eventBus->AddListener<LevelInitializedEvent>(callback);
    } else {
        eventBus->RemoveListener<LevelInitializedEvent>(callback);
    }
}

void TeamDeathMatchConfigService::OnLevelInitialized(const LevelInitializedEvent& /*event*/) {
    m_currentMatch = MatchRows::MatchOfLevel(m_matches, m_levelsConfigService->CurrentLevel().Id);
}

}  // namespace GRVN::Services::GameModes::TeamDeathMatch
