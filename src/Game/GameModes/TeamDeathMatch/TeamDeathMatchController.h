#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Game/GameModes/TeamDeathMatch/TeamDeathMatchModel.h"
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
namespace GRVN::Services::GameModes::Common {
class ITeamGameModePlayersService;
}
namespace GRVN::Services::GameModes::TeamDeathMatch {
class ITeamDeathMatchConfigService;
}
namespace GRVN::Services::TimeService {
class ITimeService;
}
namespace GRVN::Game::Characters::Data {
class ShooterInformation;
}
namespace GRVN::Game::Characters::BotPlayer {
struct BotPlayerDiedEvent;
}
namespace GRVN::Game::Characters::Main::Events {
struct MainCharacterDiedEvent;
}
namespace GRVN::Game::Characters::NPC::Spawner {
class IBotsBehaviourService;
}
namespace GRVN::Game::Scene::Events {
struct GameMatchReadyEvent;
}
namespace GRVN::Game::UI::HUD {
class IGameHUD;
}
namespace GRVN::Game::UI::HUD::TeamMatch {
class ITeamDeathMatchHUD;
}

namespace GRVN::Game::GameModes::TeamDeathMatch {

// Runs a team deathmatch: a kill of another team's player earns the killer and its team one
// point, a kill inside the own team (the killer itself included) costs each one, floored at 0.
// The match closes when the killer's team reaches the points goal or when the match time has
// run out on the UTC clock (pausing or slowing the game does not stop it), and then never
// counts again.
//
// Lifecycle: Initialize configures the battle log, builds the model from the current match
// (team ids 0..NumberOfTeams-1, player ids "0", "1", ... numbered across teams as the spawner
// numbers them), shows the starting clock, goal and points and starts listening. The match is
// waiting until GameMatchReadyEvent, active until its close, closed after. While active, each
// local player's death asks for the respawn popup before it is scored. The close hides both
// HUDs, sends CloseMatchEvent with the winners, calms the street characters and asks for the
// team results popup with a copy of the standings. Deaths whose victim or killer has no team
// (street characters, vehicles) are ignored. Main thread only; kills may close the match from
// inside the bus's delivery.
class TeamDeathMatchController final : public engine::di::IInitializable,
                                       public engine::di::ITickable,
                                       public engine::di::IDisposable {
public:
    // How often the countdown text is refreshed, in scaled seconds.
    static constexpr float SECONDS_TO_UPDATE_COUNTDOWN_HUD = 0.5f;
    // The local player's id.
    static constexpr const char* MAIN_PLAYER_ID = "0";

    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::ITickable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<
        QModules::EventsManager::IEventBus, Services::GameModes::TeamDeathMatch::ITeamDeathMatchConfigService,
        Services::GameModes::Common::ITeamGameModePlayersService, Services::TimeService::ITimeService,
        UI::HUD::IGameHUD, engine::Ref<UI::HUD::TeamMatch::ITeamDeathMatchHUD>,
        Characters::NPC::Spawner::IBotsBehaviourService, Services::Configs::Config, engine::Time>;

    // `time` gives the frame's scaled time for the countdown text's refresh; the match clock
    // itself reads `timeService`. The deathmatch HUD is a scene component: once it is gone the
    // match goes on without showing anything.
    TeamDeathMatchController(
        std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
        std::shared_ptr<Services::GameModes::TeamDeathMatch::ITeamDeathMatchConfigService> teamDeathMatchConfigService,
        std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> teamGameModePlayersService,
        std::shared_ptr<Services::TimeService::ITimeService> timeService, std::shared_ptr<UI::HUD::IGameHUD> gameHUD,
        engine::Ref<UI::HUD::TeamMatch::ITeamDeathMatchHUD> teamDeathMatchHUD,
        std::shared_ptr<Characters::NPC::Spawner::IBotsBehaviourService> botsBehaviourService,
        std::shared_ptr<Services::Configs::Config> config, std::shared_ptr<engine::Time> time,
        UI::HUD::TeamMatch::BattleLogColorSettings battleLogColorSettings);
    ~TeamDeathMatchController() override;
    TeamDeathMatchController(const TeamDeathMatchController&) = delete;
    TeamDeathMatchController& operator=(const TeamDeathMatchController&) = delete;

    void Initialize() override;
    // Runs the match clock while the match is active.
    void Tick() override;
    void Dispose() override;

    // Attaches (or detaches) the three listeners; asking for the state it is in does nothing.
    void ManageListeners(bool add);

    bool IsMatchActive() const { return m_activeMatch; }
    const TeamDeathMatchModel& Model() const { return m_teamDeathMatchModel; }

    // "YOU" for the local player, else "PLAYER " and the id.

private:
    void OnGameMatchReady(const Scene::Events::GameMatchReadyEvent& event);
    void OnMainCharacterDied(const Characters::Main::Events::MainCharacterDiedEvent& event);
    void OnBotPlayerDied(const Characters::BotPlayer::BotPlayerDiedEvent& event);

    void UpdatePointsPerDeath(const std::string& characterId,
                              const Characters::Data::ShooterInformation& shooterInformation);
    void UpdateCountdownHUD();
    void CloseMatch(Services::GameModes::Common::CloseMatchReason closeMatchReason);
    std::optional<int32_t> TeamOf(const std::string& playerId) const;
    int64_t UtcTicksNow() const;

    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<Services::GameModes::TeamDeathMatch::ITeamDeathMatchConfigService> m_teamDeathMatchConfigService;
    std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> m_teamGameModePlayersService;
    std::shared_ptr<Services::TimeService::ITimeService> m_timeService;
    std::shared_ptr<UI::HUD::IGameHUD> m_gameHUD;
    engine::Ref<UI::HUD::TeamMatch::ITeamDeathMatchHUD> m_teamDeathMatchHUD;
    std::shared_ptr<Characters::NPC::Spawner::IBotsBehaviourService> m_botsBehaviourService;
    std::shared_ptr<Services::Configs::Config> m_config;
    std::shared_ptr<engine::Time> m_time;
    UI::HUD::TeamMatch::BattleLogColorSettings m_battleLogColorSettings;

    TeamDeathMatchModel m_teamDeathMatchModel;
    // The current match's length, read once at initialisation: the match is chosen when the
    // level announces itself, before this controller starts.
    float m_matchSeconds = 0.0f;
    bool m_listenersAdded = false;
    bool m_activeMatch = false;
    bool m_matchClosed = false;
    float m_secondsSincePreviousCountdownUpdate = 0.0f;
};

}  // namespace GRVN::Game::GameModes::TeamDeathMatch
