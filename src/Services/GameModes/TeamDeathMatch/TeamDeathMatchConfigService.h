#pragma once

#include <memory>
#include <tuple>

#include "Services/Configs/FeatureConfigService.h"
#include "Services/GameModes/Common/CurrentMatchFollower.h"
#include "Services/GameModes/TeamDeathMatch/ITeamDeathMatchConfigService.h"
#include "engine/di/Dependencies.h"

namespace GRVN::Services::Levels {
class ILevelsConfigService;
}

namespace GRVN::Services::GameModes::TeamDeathMatch {

// Turns the "teamDeathMatch" tab into match records and keeps the current match, chosen on each
// LevelInitializedEvent from the level the levels configuration has just chosen on the same
// event (it subscribes first). Its records are built after the levels'. Main thread only.
class TeamDeathMatchConfigService : public Configs::FeatureConfigService, public ITeamDeathMatchConfigService {
public:
    using Interfaces = std::tuple<ITeamDeathMatchConfigService, engine::di::IInitializable, engine::di::IDisposable>;
    using Inject =
        engine::di::Dependencies<Configs::Config, QModules::EventsManager::IEventBus, Levels::ILevelsConfigService>;
    TeamDeathMatchConfigService(std::shared_ptr<Configs::Config> facade,
                                std::shared_ptr<QModules::EventsManager::IEventBus> bus,
                                std::shared_ptr<Levels::ILevelsConfigService> levelsConfigService);
    ~TeamDeathMatchConfigService() override;

    const MatchesById& Matches() const override { return m_matches; }
    Data::MatchInfo CurrentMatch() const override { return m_currentMatch.Current(); }

protected:
    void InitializeFeature() override;
    // Detaches the level listener; the records stay.
    void DisposeFeature() override;
    // A row without an id or with a repeated one, on an unknown level or one without spawn
    // points, or without a match timer is logged and skipped.
    void LoadConfigData() override;

private:
    std::shared_ptr<Levels::ILevelsConfigService> m_levelsConfigService;
    MatchesById m_matches;
    Common::CurrentMatchFollower<MatchesById> m_currentMatch;
};

}  // namespace GRVN::Services::GameModes::TeamDeathMatch
