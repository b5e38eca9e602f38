#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Game/GameModes/ChasingMoney/ChasingMoneyModel.h"
#include "Game/GameModes/ChasingMoney/IMatchStateProvider.h"
#include "Game/UI/HUD/TeamMatch/BattleLogColorSettings.h"
#include "Services/GameModes/Common/CloseMatchReason.h"
#include "engine/core/Ref.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

namespace engine {
class Time;
}
namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Services::Configs {
class Config;
}
namespace GRVN::Services::GameModes::ChasingMoney {
class IChasingMoneyConfigService;
}
namespace GRVN::Services::GameModes::Common {
class ICarrierBotSpawner;
class ITeamGameModePlayersService;
}  // namespace GRVN::Services::GameModes::Common
namespace GRVN::Services::GameModes::Common::Events {
class CharacterMoneyUpdatedEvent;
class PlayerLevelUpVisualEvent;
}  // namespace GRVN::Services::GameModes::Common::Events
namespace GRVN::Services::MetaProgress {
class IMetaProgressService;
}
namespace GRVN::Services::TimeService {
class ITimeControlService;
class ITimeService;
}  // namespace GRVN::Services::TimeService
namespace GRVN::Game::Characters::BotPlayer {
struct BotPlayerDiedEvent;
}
namespace GRVN::Game::Characters::Data {
class ShooterInformation;
}
namespace GRVN::Game::Characters::Main::Events {
struct MainCharacterDiedEvent;
}
namespace GRVN::Game::Characters::Money {
class IMoneyPoolSpawner;
}
namespace GRVN::Game::Characters::NPC::Events {
struct CivilianDiedEvent;
struct PoliceDiedEvent;
}  // namespace GRVN::Game::Characters::NPC::Events
namespace GRVN::Game::Characters::NPC::Spawner {
class IBotsBehaviourService;
}
namespace GRVN::Game::GameModes::ChasingMoney::Carriers::Events {
struct CarrierDiedEvent;
}
namespace GRVN::Game::GameModes::ChasingMoney::Guards::Events {
class GuardDiedEvent;
}
namespace GRVN::Game::Scene {
class IPlayersProviderService;
}
namespace GRVN::Game::Scene::Events {
struct GameMatchReadyEvent;
}
namespace GRVN::Game::UI::HUD {
class IChasingMoneyHUD;
class IGameHUD;
}  // namespace GRVN::Game::UI::HUD

namespace GRVN::Game::GameModes::ChasingMoney {

// The rules of the money chase, a plain service of a money-chase scene. Initialize hands the
// match row's money ranges to the money pool, the street characters and the carriers, sets up
// the points tables and the HUD's plates, and starts listening; the match runs from
// GameMatchReadyEvent until it closes, once, by the clock, by the local player's death without
// respawn, or when one team is left after a bot player's death without respawn.
//
// While it runs: the clock counts down on the UTC clock (shown about twice a second); every
// money change of a team player becomes that player's and its team's points (either sign, no
// floor), the teams are ranked and the plates updated; deaths of team players at the hands of
// team players are written to the battle log. Whether it runs or not: the local player's kills
// are counted, the richest player is named (TopPlayerChangedEvent on each change, the first
// with no previous player), death places are kept when the match has no respawn, and level-ups
// are shown.
//
// The close, in order: the HUDs are hidden, the match stops, CloseMatchEvent (with the winner
// teams), the street characters stop hearing shots and walk again, the local player's place
// (its death place, or 1 while alive) and the map progress it earns, the results data copied
// now, the meta progress updated, GameMatchCompletedEvent, then a 3-second real-time slow-down
// after which the results popup is asked for. Disposal drops that last request if it is still
// pending, so no popup is asked for from a scene that is gone.
//
// Main thread only: the handlers run in the bus's deliveries, the clock in the container's tick.
class ChasingMoneyController final : public IMatchStateProvider,
                                     public engine::di::IInitializable,
                                     public engine::di::ITickable,
                                     public engine::di::IDisposable {
public:
    static constexpr float SECONDS_TO_UPDATE_COUNTDOWN_HUD = 0.5f;
    // Real seconds of slow motion between the close and the results popup.
    static constexpr float SECONDS_TO_SLOW_DOWN_AT_CLOSE = 3.0f;
    static constexpr const char* MAIN_PLAYER_ID = "0";

    using Interfaces =
        std::tuple<IMatchStateProvider, engine::di::IInitializable, engine::di::ITickable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<
        QModules::EventsManager::IEventBus, Services::GameModes::ChasingMoney::IChasingMoneyConfigService,
        Services::GameModes::Common::ITeamGameModePlayersService, Services::TimeService::ITimeService,
        UI::HUD::IGameHUD, engine::Ref<UI::HUD::IChasingMoneyHUD>, Characters::NPC::Spawner::IBotsBehaviourService,
        Services::Configs::Config, engine::Ref<Characters::Money::IMoneyPoolSpawner>, Scene::IPlayersProviderService,
        Services::MetaProgress::IMetaProgressService, Services::GameModes::Common::ICarrierBotSpawner,
        engine::Ref<Services::TimeService::ITimeControlService>, engine::Time>;

    // `time` gives the frame's scaled time to the countdown display; the installer adds the
    // battle log's colours.
    ChasingMoneyController(
        std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
        std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> chasingMoneyConfigService,
        std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> teamGameModePlayersService,
        std::shared_ptr<Services::TimeService::ITimeService> timeService, std::shared_ptr<UI::HUD::IGameHUD> gameHUD,
        engine::Ref<UI::HUD::IChasingMoneyHUD> chasingMoneyHUD,
        std::shared_ptr<Characters::NPC::Spawner::IBotsBehaviourService> botsBehaviourService,
        std::shared_ptr<Services::Configs::Config> config,
        engine::Ref<Characters::Money::IMoneyPoolSpawner> moneyPoolSpawner,
        std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
        std::shared_ptr<Services::MetaProgress::IMetaProgressService> metaProgressService,
        std::shared_ptr<Services::GameModes::Common::ICarrierBotSpawner> carrierBotSpawner,
        engine::Ref<Services::TimeService::ITimeControlService> timeControlService, std::shared_ptr<engine::Time> time,
        UI::HUD::TeamMatch::BattleLogColorSettings battleLogColorSettings);
    ~ChasingMoneyController() override;
    ChasingMoneyController(const ChasingMoneyController&) = delete;
    ChasingMoneyController& operator=(const ChasingMoneyController&) = delete;

    bool IsMatchActive() const override { return m_activeMatch; }
    float GetElapsedSeconds() const override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    // Attaches (or detaches) the listeners; asking for the state it is in does nothing.
    void ManageListeners(bool add);

    // Null before Initialize.
    const ChasingMoneyModel* Model() const { return m_model.get(); }

private:
    void OnGameMatchReady(const Scene::Events::GameMatchReadyEvent& event);
    void OnMainCharacterDied(const Characters::Main::Events::MainCharacterDiedEvent& event);
    void OnBotPlayerDied(const Characters::BotPlayer::BotPlayerDiedEvent& event);
    void OnCharacterMoneyUpdated(
        std::shared_ptr<Services::GameModes::Common::Events::CharacterMoneyUpdatedEvent> event);
    void OnPoliceDied(const Characters::NPC::Events::PoliceDiedEvent& event);
    void OnCivilianDied(const Characters::NPC::Events::CivilianDiedEvent& event);
    void OnCarrierDied(const Carriers::Events::CarrierDiedEvent& event);
    void OnGuardDied(std::shared_ptr<Guards::Events::GuardDiedEvent> event);
    void OnPlayerLevelUpVisual(std::shared_ptr<Services::GameModes::Common::Events::PlayerLevelUpVisualEvent> event);

    void UpdateCountdown();
    void UpdatePoints(const std::string& playerId, int32_t delta);
    void CheckTopPlayer();
    void AddBattleLog(const std::string& diedId, const Characters::Data::ShooterInformation& shooter);
    void RecordDeathPlace(const std::string& playerId);
    void CheckAliveTeams();
    void CloseMatch(Services::GameModes::Common::CloseMatchReason reason);
    int64_t UtcTicksNow() const;
    float SecondsSinceStart() const;

    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> m_chasingMoneyConfigService;
    std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> m_teamGameModePlayersService;
    std::shared_ptr<Services::TimeService::ITimeService> m_timeService;
    std::shared_ptr<UI::HUD::IGameHUD> m_gameHUD;
    // Scene components: checked on every use.
    engine::Ref<UI::HUD::IChasingMoneyHUD> m_chasingMoneyHUD;
    std::shared_ptr<Characters::NPC::Spawner::IBotsBehaviourService> m_botsBehaviourService;
    std::shared_ptr<Services::Configs::Config> m_config;
    engine::Ref<Characters::Money::IMoneyPoolSpawner> m_moneyPoolSpawner;
    std::shared_ptr<Scene::IPlayersProviderService> m_playersProviderService;
    std::shared_ptr<Services::MetaProgress::IMetaProgressService> m_metaProgressService;
    std::shared_ptr<Services::GameModes::Common::ICarrierBotSpawner> m_carrierBotSpawner;
    engine::Ref<Services::TimeService::ITimeControlService> m_timeControlService;
    std::shared_ptr<engine::Time> m_time;
    UI::HUD::TeamMatch::BattleLogColorSettings m_battleLogColorSettings;

    std::unique_ptr<ChasingMoneyModel> m_model;
    bool m_activeMatch = false;
    bool m_listenersAdded = false;
    float m_secondsSincePreviousCountdownUpdate = 0.0f;
    // Held while the results popup may still be asked for; the slow-down's callback holds it
    // weakly, so disposal cancels the request.
    std::shared_ptr<bool> m_pendingResults;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney
