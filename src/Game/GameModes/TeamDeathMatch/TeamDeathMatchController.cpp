/*
 * Turns death events and the UTC clock into the score and the end of one match. Deaths arrive over
 * the event bus and go through UpdatePointsPerDeath into the model, whose points and ranks are
 * then pushed to the HUD. Tick measures the time left from the start mark set by the ready event.
 * Both paths end in CloseMatch, and the two flags m_activeMatch and m_matchClosed separate waiting
 * (false, false), active (true, false) and closed (false, true). Initialize has to come before the
 * ready event, since it fills the model and attaches the listener for it.
 */
#include "Game/GameModes/TeamDeathMatch/TeamDeathMatchController.h"

#include <utility>
#include <vector>

#include "Game/Characters/BotPlayer/BotPlayerDiedEvent.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "Game/Characters/NPC/Spawner/IBotsBehaviourService.h"
#include "Game/GameModes/Teams/TeamBattleLog.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Game/UI/HUD/IGameHUD.h"
#include "Game/UI/HUD/TeamMatch/ITeamDeathMatchHUD.h"
#include "Game/UI/Modals/Popups/Events/ShowPopupEvent.h"
#include "Game/UI/Modals/Popups/TeamMatchResults/TeamMatchResultsData.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/Common/Events/CloseMatchEvent.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "Services/GameModes/TeamDeathMatch/ITeamDeathMatchConfigService.h"
#include "Services/TimeService/ITimeService.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"

namespace GRVN::Game::GameModes::TeamDeathMatch {

using Characters::BotPlayer::BotPlayerDiedEvent;
using Characters::Main::Events::MainCharacterDiedEvent;
using QModules::EventsManager::IEventBus;
using Scene::Events::GameMatchReadyEvent;
using Services::GameModes::Common::CloseMatchReason;
using UI::Modals::Popups::Data::PopupType;
using UI::Modals::Popups::Events::ShowPopupEvent;

// Only stores its services; the match is read and the listeners are attached in Initialize.
TeamDeathMatchController::TeamDeathMatchController(
    std::shared_ptr<IEventBus> eventBus,
    std::shared_ptr<Services::GameModes::TeamDeathMatch::ITeamDeathMatchConfigService> teamDeathMatchConfigService,
    std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> teamGameModePlayersService,
    std::shared_ptr<Services::TimeService::ITimeService> timeService, std::shared_ptr<UI::HUD::IGameHUD> gameHUD,
    engine::Ref<UI::HUD::TeamMatch::ITeamDeathMatchHUD> teamDeathMatchHUD,
    std::shared_ptr<Characters::NPC::Spawner::IBotsBehaviourService> botsBehaviourService,
    std::shared_ptr<Services::Configs::Config> config, std::shared_ptr<engine::Time> time,
    UI::HUD::TeamMatch::BattleLogColorSettings battleLogColorSettings)
    : m_eventBus(std::move(eventBus)),
      m_teamDeathMatchConfigService(std::move(teamDeathMatchConfigService)),
      m_teamGameModePlayersService(std::move(teamGameModePlayersService)),
      m_timeService(std::move(timeService)),
      m_gameHUD(std::move(gameHUD)),
      m_teamDeathMatchHUD(std::move(teamDeathMatchHUD)),
      m_botsBehaviourService(std::move(botsBehaviourService)),
      m_config(std::move(config)),
      m_time(std::move(time)),
      m_battleLogColorSettings(battleLogColorSettings) {}

// The bus holds callbacks on this object: they must not outlive it.
TeamDeathMatchController::~TeamDeathMatchController() {
    ManageListeners(false);
}

void TeamDeathMatchController::Initialize() {
    if (auto* hud = m_teamDeathMatchHUD.Get()) {
        hud->ConfigureBattleLog(m_config->Settings().battleLogItemSecondsLifeTime);
    }

    const Services::GameModes::TeamDeathMatch::Data::MatchInfo match = m_teamDeathMatchConfigService->CurrentMatch();
    m_teamDeathMatchModel = TeamDeathMatchModel();
    m_matchSeconds = match.MatchSeconds;
    m_teamDeathMatchModel.SetSecondsLeft(match.MatchSeconds);
    m_teamDeathMatchModel.SetPointsGoal(match.PointsGoal);
    // Ids run on across the teams: with 2 teams of 3, team 0 gets "0" to "2" and team 1 gets "3"
    // to "5". The model does not record who belongs to which team; TeamOf asks the players service
    // for that.
    int32_t nextPlayerId = 0;
    for (int32_t teamId = 0; teamId < match.NumberOfTeams; ++teamId) {
        m_teamDeathMatchModel.AddTeam(teamId);
        for (int32_t member = 0; member < match.NumberOfMembersPerTeam; ++member) {
            m_teamDeathMatchModel.AddPlayer(std::to_string(nextPlayerId++));
        }
    }
    // Ranked from the start, so a match that ends without a kill ranks its teams in team order.
    m_teamDeathMatchModel.UpdateTeamsRank();

    if (auto* hud = m_teamDeathMatchHUD.Get()) {
        hud->SetSecondsLeft(m_teamDeathMatchModel.SecondsLeft());
        hud->SetPointsGoal(m_teamDeathMatchModel.PointsGoal());
        hud->UpdateTeamPoints(m_teamDeathMatchModel.TeamPoints());
    }
    // Listening starts last, so each handler finds the teams, the goal and the clock already set.
    ManageListeners(true);
}

void TeamDeathMatchController::Tick() {
    if (!m_activeMatch) {
        return;
    }
    // The start mark is subtracted in whole ticks and the division done in double, so the huge
    // tick counts never pass through a float. In a 180-second match that became active 45.5
    // seconds ago, 455,000,000 ticks give 45.5 and leave 134.5.
    const double elapsedSeconds = static_cast<double>(UtcTicksNow() - m_teamDeathMatchModel.TicksMatchStarted()) /
                                  static_cast<double>(engine::DateTime::TICKS_PER_SECOND);
    const auto secondsLeft = static_cast<float>(static_cast<double>(m_matchSeconds) - elapsedSeconds);
    m_teamDeathMatchModel.SetSecondsLeft(secondsLeft);
    UpdateCountdownHUD();
    // Tests the local value, which may be negative after a late frame; the model's copy has been
    // raised to 0, so the HUD is never handed a negative time.
    if (secondsLeft <= 0.0f) {
        CloseMatch(CloseMatchReason::Countdown);
    }
}

void TeamDeathMatchController::Dispose() {
    // Listeners go first, so no death can be scored into the emptied model.
    ManageListeners(false);
    m_teamDeathMatchModel.Dispose();
}

void TeamDeathMatchController::ManageListeners(bool add) {
    // Lets the destructor follow Dispose without removing the listeners a second time.
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    // The callbacks are built anew on each call instead of being stored, so removal relies on the
    // bus matching them by object and method.
    const auto ready =
        IEventBus::Callback<GameMatchReadyEvent>::From(this, &TeamDeathMatchController::OnGameMatchReady);
    const auto mainDied =
        IEventBus::Callback<MainCharacterDiedEvent>::From(this, &TeamDeathMatchController::OnMainCharacterDied);
    const auto botDied =
        IEventBus::Callback<BotPlayerDiedEvent>::From(this, &TeamDeathMatchController::OnBotPlayerDied);
    if (add) {
        m_eventBus->AddListener<GameMatchReadyEvent>(ready);
        m_eventBus->AddListener<MainCharacterDiedEvent>(mainDied);
        m_eventBus->AddListener<BotPlayerDiedEvent>(botDied);
    } else {
        m_eventBus->RemoveListener<GameMatchReadyEvent>(ready);
        m_eventBus->RemoveListener<MainCharacterDiedEvent>(mainDied);
        m_eventBus->RemoveListener<BotPlayerDiedEvent>(botDied);
    }
}

void TeamDeathMatchController::OnGameMatchReady(const GameMatchReadyEvent& /*event*/) {
    // A closed match stays closed: a late or repeated ready signal does not reopen it.
    if (m_activeMatch || m_matchClosed) {
        return;
    }
    m_activeMatch = true;
    m_gameHUD->Show(true);
    if (auto* hud = m_teamDeathMatchHUD.Get()) {
        hud->Show(true);
    }
    // The clock starts here and not in Initialize, so time spent waiting for the ready signal does
    // not count against the match.
    m_teamDeathMatchModel.SetTicksMatchStarted(UtcTicksNow());
}

void TeamDeathMatchController::OnMainCharacterDied(const MainCharacterDiedEvent& event) {
    // Checked here as well as in UpdatePointsPerDeath, because the popup below is sent before that
    // call and must not appear outside an active match.
    if (!m_activeMatch) {
        return;
    }
    // Asked for before scoring, so that when this very death closes the match the results popup is
    // requested after the respawn one.
    m_eventBus->Send(ShowPopupEvent(PopupType::TimerRespawn, nullptr, false));
    UpdatePointsPerDeath(MAIN_PLAYER_ID, event.shooterInformation);
}

void TeamDeathMatchController::OnBotPlayerDied(const BotPlayerDiedEvent& event) {
    UpdatePointsPerDeath(event.characterId, event.shooterInformation);
}

// Drops a death unless both sides have a team, then logs it, scores it, ranks the teams, refreshes
// the HUD and checks the goal, in that order. The goal check comes last so the HUD has the final
// points before CloseMatch hides it.
void TeamDeathMatchController::UpdatePointsPerDeath(const std::string& characterId,
                                                    const Characters::Data::ShooterInformation& shooterInformation) {
    if (!m_activeMatch) {
        return;
    }
    const std::optional<int32_t> diedTeam = TeamOf(characterId);
    // An empty shooter id is a vehicle's hit; an id without a team is a street character's.
    const std::optional<std::string>& shooterId = shooterInformation.CharacterId();
    if (!diedTeam || !shooterId || shooterId->empty()) {
        return;
    }
    const std::optional<int32_t> shooterTeam = TeamOf(*shooterId);
    if (!shooterTeam) {
        return;
    }

    auto* hud = m_teamDeathMatchHUD.Get();
    if (hud != nullptr) {
        Teams::TeamBattleLog::AddKill(*hud, m_battleLogColorSettings, *shooterId, characterId);
    }

    // A kill inside the own team, the shooter's own death included, costs a point.
    m_teamDeathMatchModel.AddPoints(*shooterId, *shooterTeam, *shooterTeam == *diedTeam ? -1 : 1);
    // Ranks do not follow the points by themselves. Updating them on each score keeps them right
    // for the HUD below and for the results that CloseMatch copies.
    m_teamDeathMatchModel.UpdateTeamsRank();
    if (hud != nullptr) {
        hud->UpdateTeamPoints(m_teamDeathMatchModel.TeamPoints());
        hud->UpdateTeamRank(m_teamDeathMatchModel.TeamRank());
    }

    // Only the shooter's team changed, so only it is checked: with a goal of 20, a team at 19
    // closes the match on its next enemy kill. A team the model does not hold has no entry and
    // cannot close it.
    const auto points = m_teamDeathMatchModel.TeamPoints().find(*shooterTeam);
    if (points != m_teamDeathMatchModel.TeamPoints().end() && points->second >= m_teamDeathMatchModel.PointsGoal()) {
        CloseMatch(CloseMatchReason::PointsGoal);
    }
}

// The sum is tested before the frame's time is added, and must exceed the interval. With frames of
// 0.125 seconds it reaches 0.5, then 0.625, and the text is refreshed on the sixth frame. When
// scaled time stands still the text does too, while the match clock runs on.
void TeamDeathMatchController::UpdateCountdownHUD() {
    if (m_secondsSincePreviousCountdownUpdate > SECONDS_TO_UPDATE_COUNTDOWN_HUD) {
        m_secondsSincePreviousCountdownUpdate = 0.0f;
        if (auto* hud = m_teamDeathMatchHUD.Get()) {
            hud->SetSecondsLeft(m_teamDeathMatchModel.SecondsLeft());
        }
    } else {
        m_secondsSincePreviousCountdownUpdate += m_time->DeltaTime();
    }
}

void TeamDeathMatchController::CloseMatch(CloseMatchReason closeMatchReason) {
    // The clock and a kill can both ask for a close; the first one wins and sets the reason.
    if (!m_activeMatch) {
        return;
    }
    // Inactive before anything is sent: a listener that reports another death meanwhile finds
    // the match already closed.
    m_activeMatch = false;
    m_matchClosed = true;
    m_teamDeathMatchModel.SetTicksMatchEnded(UtcTicksNow());
    m_gameHUD->Show(false);
    if (auto* hud = m_teamDeathMatchHUD.Get()) {
        hud->Show(false);
    }

    // Worked out once, so the event and the results popup name the same winners.
    std::vector<int32_t> winners = m_teamDeathMatchModel.GetWinnerTeamIds();
    Services::GameModes::Common::Events::CloseMatchEvent closeMatch;
    closeMatch.closeMatchReason = closeMatchReason;
    closeMatch.winnerTeamIds = winners;
    m_eventBus->Send(std::move(closeMatch));

    m_botsBehaviourService->ListenProjectiles(false);
    m_botsBehaviourService->RestoreWalkingAnimations();

    // Holds copies of the points and ranks, so the popup keeps its figures after Dispose clears
    // the model.
    auto results = std::make_shared<UI::Modals::Popups::TeamMatchResults::TeamMatchResultsData>();
    results->closeMatchReason = closeMatchReason;
    // A local player without a team is shown as team 0, and a team without a rank as index 0, the
    // best.
    results->playerTeamId = TeamOf(MAIN_PLAYER_ID).value_or(0);
    const auto rank = m_teamDeathMatchModel.TeamRank().find(results->playerTeamId);
    results->teamRankIndex = rank != m_teamDeathMatchModel.TeamRank().end() ? rank->second : 0;
    results->teamPoints = m_teamDeathMatchModel.TeamPoints();
    results->teamRank = m_teamDeathMatchModel.TeamRank();
    results->winnerTeamIds = std::move(winners);
    results->pointsGoal = m_teamDeathMatchModel.PointsGoal();
    m_eventBus->Send(ShowPopupEvent(PopupType::TeamMatchResults, std::move(results), false));
}

// An unknown id gives an empty result instead of a default number, because 0 is a real team id.
std::optional<int32_t> TeamDeathMatchController::TeamOf(const std::string& playerId) const {
    const auto& teams = m_teamGameModePlayersService->PlayerTeamIds();
    const auto team = teams.find(playerId);
    if (team == teams.end()) {
        return std::nullopt;
    }
    return team->second;
}

// The start mark, the end mark and Tick all read the time here, so their differences come from one
// clock.
int64_t TeamDeathMatchController::UtcTicksNow() const {
    return m_timeService->GetCurrentDateTimeUtc().Ticks();
}

}  // namespace GRVN::Game::GameModes::TeamDeathMatch
