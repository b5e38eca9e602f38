#pragma once

#include <memory>
#include <tuple>

#include "Services/Configs/FeatureConfigService.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "Services/GameModes/Common/CurrentMatchFollower.h"
#include "engine/di/Dependencies.h"

namespace GRVN::Services::Levels {
class ILevelsConfigService;
}

namespace GRVN::Services::Weapons {
class IWeaponsConfigService;
}

namespace GRVN::Services::GameModes::ChasingMoney {

// Turns the "chasingMoney" tab into match records, builds the in-match level table from the
// settings, the weapons and the progression tab, and keeps the current match, chosen on each
// LevelInitializedEvent from the level the levels configuration has just chosen on the same
// event (it subscribes first). Its records are built after the levels' and the weapons'. Main
// thread only.
class ChasingMoneyConfigService : public Configs::FeatureConfigService, public IChasingMoneyConfigService {
public:
    using Interfaces = std::tuple<IChasingMoneyConfigService, engine::di::IInitializable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<Configs::Config, QModules::EventsManager::IEventBus,
                                            Levels::ILevelsConfigService, Weapons::IWeaponsConfigService>;
    ChasingMoneyConfigService(std::shared_ptr<Configs::Config> facade,
                              std::shared_ptr<QModules::EventsManager::IEventBus> bus,
                              std::shared_ptr<Levels::ILevelsConfigService> levelsConfigService,
                              std::shared_ptr<Weapons::IWeaponsConfigService> weaponsConfigService);
    ~ChasingMoneyConfigService() override;

    const MatchesById& Matches() const override { return m_matches; }
    const Data::MatchProgressionInfo& MatchProgressionInfo() const override { return m_matchProgressionInfo; }
    Data::MatchInfo CurrentMatch() const override { return m_currentMatch.Current(); }

protected:
    void InitializeFeature() override;
    // Detaches the level listener; the records stay.
    void DisposeFeature() override;
    // A row without an id or with a repeated one, on an unknown level or one without spawn
    // points, or without a match timer is logged and skipped; the level table is as long as
    // the largest maxProgressionLevel of the rows kept.
    void LoadConfigData() override;

private:
    std::shared_ptr<Levels::ILevelsConfigService> m_levelsConfigService;
    std::shared_ptr<Weapons::IWeaponsConfigService> m_weaponsConfigService;
    MatchesById m_matches;
    Data::MatchProgressionInfo m_matchProgressionInfo;
    Common::CurrentMatchFollower<MatchesById> m_currentMatch;
};

}  // namespace GRVN::Services::GameModes::ChasingMoney
