/*
 * Runs one money-chase match from ready to results. Initialize hands the match's settings to the
 * spawners and HUD, builds the model and subscribes to the event bus; GameMatchReadyEvent then
 * starts the clock, Tick counts it down, and bus events feed points, kill tallies and death places
 * into the model, whose changes are pushed to the HUD. The countdown, the local player's death
 * without respawn, or a single team left alive all end in CloseMatch. m_activeMatch gates this
 * flow, and Initialize must come before the other steps, as they use the model it creates.
 */
#include "Game/GameModes/ChasingMoney/ChasingMoneyController.h"

#include <utility>
#include <vector>

#include "Game/Characters/BotPlayer/BotPlayerDiedEvent.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/NPC/Events/CivilianDiedEvent.h"
#include "Game/Characters/NPC/Events/PoliceDiedEvent.h"
#include "Game/Characters/NPC/Spawner/IBotsBehaviourService.h"
#include "Game/GameModes/ChasingMoney/Carriers/Events/CarrierDiedEvent.h"
#include "Game/GameModes/ChasingMoney/Guards/Events/GuardDiedEvent.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Game/UI/HUD/IChasingMoneyHUD.h"
#include "Game/UI/HUD/IGameHUD.h"
#include "Game/UI/Modals/Popups/Events/ShowPopupEvent.h"
#include "Game/UI/Modals/Popups/MatchResults/MatchResultsData.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Analytics/Events/GameMatchCompletedEvent.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "Services/GameModes/Common/Events/CharacterMoneyUpdatedEvent.h"
#include "Services/GameModes/Common/Events/CloseMatchEvent.h"
#include "Services/GameModes/Common/Events/PlayerLevelUpVisualEvent.h"
#include "Services/GameModes/Common/Events/TopPlayerChangedEvent.h"
#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "Services/MetaProgress/IMetaProgressService.h"
#include "Services/TimeService/ITimeControlService.h"
#include "Services/TimeService/ITimeService.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace GRVN::Game::GameModes::ChasingMoney {

namespace {

using QModules::EventsManager::IEventBus;
using Services::GameModes::Common::CloseMatchReason;
using Services::GameModes::Common::Events::CharacterMoneyUpdatedEvent;
using Services::GameModes::Common::Events::PlayerLevelUpVisualEvent;
using UI::Modals::Popups::Data::PopupType;
using UI::Modals::Popups::Events::ShowPopupEvent;

std::string BattleLogName(const std::string& playerId) {
    return playerId == ChasingMoneyController::MAIN_PLAYER_ID ? "YOU" : "PLAYER " + playerId;
}

// The id is optional, and an empty optional equals no value, so a death without a shooter id is
// credited to nobody.
bool KilledByMainPlayer(const Characters::Data::ShooterInformation& shooter) {
    return shooter.CharacterId() == ChasingMoneyController::MAIN_PLAYER_ID;
}

}  // namespace

// The three engine::Ref services (money-chase HUD, money pool, time control) may be empty and are
// tested before each use; the shared_ptr ones are used without a test and must be set.
ChasingMoneyController::ChasingMoneyController(
    std::shared_ptr<IEventBus> eventBus,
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
    UI::HUD::TeamMatch::BattleLogColorSettings battleLogColorSettings)
    : m_eventBus(std::move(eventBus)),
      m_chasingMoneyConfigService(std::move(chasingMoneyConfigService)),
      m_teamGameModePlayersService(std::move(teamGameModePlayersService)),
      m_timeService(std::move(timeService)),
      m_gameHUD(std::move(gameHUD)),
      m_chasingMoneyHUD(std::move(chasingMoneyHUD)),
      m_botsBehaviourService(std::move(botsBehaviourService)),
      m_config(std::move(config)),
      m_moneyPoolSpawner(std::move(moneyPoolSpawner)),
      m_playersProviderService(std::move(playersProviderService)),
      m_metaProgressService(std::move(metaProgressService)),
      m_carrierBotSpawner(std::move(carrierBotSpawner)),
      m_timeControlService(std::move(timeControlService)),
      m_time(std::move(time)),
      m_battleLogColorSettings(std::move(battleLogColorSettings)) {}

// The bus holds callbacks on this object: they must not outlive it.
ChasingMoneyController::~ChasingMoneyController() {
    // Has no effect when Dispose has already unsubscribed.
    ManageListeners(false);
}

// Reads 0 before the match starts and again once it is closed, so a caller that wants the final
// time must ask while the match is still active.
float ChasingMoneyController::GetElapsedSeconds() const {
    if (!m_activeMatch) {
        return 0.0f;
    }
    return SecondsSinceStart();
}

void ChasingMoneyController::Initialize() {
    const auto match = m_chasingMoneyConfigService->CurrentMatch();
    if (m_moneyPoolSpawner) {
        m_moneyPoolSpawner->ConfigureMoneyPacks(std::make_shared<const std::vector<glm::vec2>>(match.MoneyPacks));
    }
    m_botsBehaviourService->SetCiviliansMoneyAmountToSpawnOnDeath(match.CiviliansMinMoneyOnDeath,
                                                                  match.CiviliansMaxMoneyOnDeath);
    m_botsBehaviourService->SetPoliceMoneyAmountToSpawnOnDeath(match.PoliceMinMoneyOnDeath,
                                                               match.PoliceMaxMoneyOnDeath);
    m_carrierBotSpawner->SetGuardsMoneyAmountToSpawnOnDeath(match.GuardsMinMoneyOnDeath, match.GuardsMaxMoneyOnDeath);
    if (m_chasingMoneyHUD) {
        m_chasingMoneyHUD->ConfigureBattleLog(m_config->Settings().battleLogItemSecondsLifeTime);
    }

    m_model = std::make_unique<ChasingMoneyModel>();
    m_model->SecondsLeft = match.MatchSeconds;
    // Creates the entries for the match's players and teams; UpdatePoints later changes only
    // entries that exist and adds none.
    m_model->SetUpTeams(match.NumberOfTeams, match.NumberOfMembersPerTeam);
    // The first points make the HUD's plates.
    if (m_chasingMoneyHUD) {
        m_chasingMoneyHUD->SetSecondsLeft(m_model->SecondsLeft);
        m_chasingMoneyHUD->UpdatePlayerPoints(m_model->PlayerPoints, m_model->PlayerDeathPlaces);
    }
    // Comes last because the handlers use m_model without testing it.
    ManageListeners(true);
}

void ChasingMoneyController::Tick() {
    if (!m_activeMatch) {
        return;
    }
    // Worked out anew from the start stamp rather than summed from frame times, so long or skipped
    // frames cause no drift: 180 seconds with 60.5 elapsed leaves 119.5.
    m_model->SecondsLeft = m_chasingMoneyConfigService->CurrentMatch().MatchSeconds - SecondsSinceStart();
    if (m_model->SecondsLeft <= 0.0f) {
        // Clamped before closing, because CloseMatch reports SecondsLeft in the completed-match
        // event and an overshoot would appear there as a negative time.
        m_model->SecondsLeft = 0.0f;
        UpdateCountdown();
        CloseMatch(CloseMatchReason::Countdown);
        return;
    }
    UpdateCountdown();
}

void ChasingMoneyController::Dispose() {
    ManageListeners(false);
    // Dropping this token expires the weak pointer held by the callback from CloseMatch, so a
    // slow-down that ends after Dispose opens no results popup.
    m_pendingResults.reset();
    // The model is missing when Dispose runs without a preceding Initialize.
    if (m_model) {
        m_model->Dispose();
    }
}

// Adds or removes all subscriptions as one set. The flag makes a repeated call do nothing, so
// Dispose followed by the destructor removes them once. The callbacks are rebuilt on each call
// from the same object and methods, and a new event needs a line in both branches, or its callback
// would stay on the bus after this object is gone.
void ChasingMoneyController::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    using Self = ChasingMoneyController;
    const auto ready = IEventBus::Callback<Scene::Events::GameMatchReadyEvent>::From(this, &Self::OnGameMatchReady);
    const auto mainDied =
        IEventBus::Callback<Characters::Main::Events::MainCharacterDiedEvent>::From(this, &Self::OnMainCharacterDied);
    const auto botDied =
        IEventBus::Callback<Characters::BotPlayer::BotPlayerDiedEvent>::From(this, &Self::OnBotPlayerDied);
    const auto money = IEventBus::Callback<CharacterMoneyUpdatedEvent>::From(this, &Self::OnCharacterMoneyUpdated);
    const auto police = IEventBus::Callback<Characters::NPC::Events::PoliceDiedEvent>::From(this, &Self::OnPoliceDied);
    const auto civilian =
        IEventBus::Callback<Characters::NPC::Events::CivilianDiedEvent>::From(this, &Self::OnCivilianDied);
    const auto carrier = IEventBus::Callback<Carriers::Events::CarrierDiedEvent>::From(this, &Self::OnCarrierDied);
    const auto guard = IEventBus::Callback<Guards::Events::GuardDiedEvent>::From(this, &Self::OnGuardDied);
    const auto levelUp = IEventBus::Callback<PlayerLevelUpVisualEvent>::From(this, &Self::OnPlayerLevelUpVisual);
    if (add) {
        m_eventBus->AddListener<Scene::Events::GameMatchReadyEvent>(ready);
        m_eventBus->AddListener<Characters::Main::Events::MainCharacterDiedEvent>(mainDied);
        m_eventBus->AddListener<Characters::BotPlayer::BotPlayerDiedEvent>(botDied);
        m_eventBus->AddListener<CharacterMoneyUpdatedEvent>(money);
        m_eventBus->AddListener<Characters::NPC::Events::PoliceDiedEvent>(police);
        m_eventBus->AddListener<Characters::NPC::Events::CivilianDiedEvent>(civilian);
        m_eventBus->AddListener<Carriers::Events::CarrierDiedEvent>(carrier);
        m_eventBus->AddListener<Guards::Events::GuardDiedEvent>(guard);
        m_eventBus->AddListener<PlayerLevelUpVisualEvent>(levelUp);
    } else {
        m_eventBus->RemoveListener<Scene::Events::GameMatchReadyEvent>(ready);
        m_eventBus->RemoveListener<Characters::Main::Events::MainCharacterDiedEvent>(mainDied);
        m_eventBus->RemoveListener<Characters::BotPlayer::BotPlayerDiedEvent>(botDied);
        m_eventBus->RemoveListener<CharacterMoneyUpdatedEvent>(money);
        m_eventBus->RemoveListener<Characters::NPC::Events::PoliceDiedEvent>(police);
        m_eventBus->RemoveListener<Characters::NPC::Events::CivilianDiedEvent>(civilian);
        m_eventBus->RemoveListener<Carriers::Events::CarrierDiedEvent>(carrier);
        m_eventBus->RemoveListener<Guards::Events::GuardDiedEvent>(guard);
        m_eventBus->RemoveListener<PlayerLevelUpVisualEvent>(levelUp);
    }
}

void ChasingMoneyController::OnGameMatchReady(const Scene::Events::GameMatchReadyEvent& /*event*/) {
    m_activeMatch = true;
    m_gameHUD->Show(true);
    if (m_chasingMoneyHUD) {
        m_chasingMoneyHUD->Show(true);
    }
    // The stamp from which both the countdown and the reported match length are measured.
    m_model->TicksMatchStarted = UtcTicksNow();
    // Without respawn the dead bot players stay out, so that places can be given.
    if (!m_chasingMoneyConfigService->CurrentMatch().IsRespawnEnabled) {
        m_playersProviderService->SetRespawnEnabled(false);
    }
}

// With respawn on, the death only opens the respawn popup and the match goes on; without it, the
// death ends the match for the local player, even if teammates are alive.
void ChasingMoneyController::OnMainCharacterDied(const Characters::Main::Events::MainCharacterDiedEvent& event) {
    if (m_activeMatch) {
        if (m_chasingMoneyConfigService->CurrentMatch().IsRespawnEnabled) {
            m_eventBus->Send(ShowPopupEvent(PopupType::TimerRespawn, nullptr, false));
        } else {
            // Must precede CloseMatch, which reads this place: without an entry the dead player
            // would be taken for a survivor and ranked first.
            RecordDeathPlace(event.characterId);
            CloseMatch(CloseMatchReason::Death);
        }
    }
    // After a close above the match is over, so the fatal death gets no entry.
    AddBattleLog(event.characterId, event.shooterInformation);
}

void ChasingMoneyController::OnBotPlayerDied(const Characters::BotPlayer::BotPlayerDiedEvent& event) {
    // Kill tallies are not gated by m_activeMatch, here or in the police, civilian, carrier and
    // guard handlers.
    if (KilledByMainPlayer(event.shooterInformation)) {
        ++m_model->playerMatchStats.killedPlayers;
    }
    AddBattleLog(event.characterId, event.shooterInformation);
    if (!m_chasingMoneyConfigService->CurrentMatch().IsRespawnEnabled) {
        // The place is recorded before the team check, since that check may close the match.
        RecordDeathPlace(event.characterId);
        CheckAliveTeams();
    }
}

// Points change only during the match, while the top player is compared on every money event;
// CheckTopPlayer stays silent unless the leader differs.
void ChasingMoneyController::OnCharacterMoneyUpdated(std::shared_ptr<CharacterMoneyUpdatedEvent> event) {
    if (m_activeMatch) {
        UpdatePoints(event->characterId, event->moneyDeltaAmount);
    }
    CheckTopPlayer();
}

void ChasingMoneyController::OnPoliceDied(const Characters::NPC::Events::PoliceDiedEvent& event) {
    if (KilledByMainPlayer(event.shooterInformation)) {
        ++m_model->playerMatchStats.killedPolice;
    }
}

void ChasingMoneyController::OnCivilianDied(const Characters::NPC::Events::CivilianDiedEvent& event) {
    if (KilledByMainPlayer(event.shooterInformation)) {
        ++m_model->playerMatchStats.killedCivilians;
    }
}

// Carriers and guards share the killedOthers tally, so the results cannot tell them apart.
void ChasingMoneyController::OnCarrierDied(const Carriers::Events::CarrierDiedEvent& event) {
    if (KilledByMainPlayer(event.shooterInformation)) {
        ++m_model->playerMatchStats.killedOthers;
    }
}

void ChasingMoneyController::OnGuardDied(std::shared_ptr<Guards::Events::GuardDiedEvent> event) {
    if (KilledByMainPlayer(event->shooterInformation)) {
        ++m_model->playerMatchStats.killedOthers;
    }
}

void ChasingMoneyController::OnPlayerLevelUpVisual(std::shared_ptr<PlayerLevelUpVisualEvent> event) {
    if (m_chasingMoneyHUD) {
        m_chasingMoneyHUD->ShowLevelUp(event->level, event->isMaxLevel);
    }
}

// Limits how often the HUD's clock is redrawn. Frame times are summed until they exceed the
// threshold, and the next call redraws and restarts the sum: from 0, with a threshold of 0.5 and
// frames of 0.2, three calls reach 0.6 and the fourth redraws.
void ChasingMoneyController::UpdateCountdown() {
    if (m_secondsSincePreviousCountdownUpdate > SECONDS_TO_UPDATE_COUNTDOWN_HUD) {
        m_secondsSincePreviousCountdownUpdate = 0.0f;
        if (m_chasingMoneyHUD) {
            m_chasingMoneyHUD->SetSecondsLeft(m_model->SecondsLeft);
        }
    } else {
        m_secondsSincePreviousCountdownUpdate += m_time->DeltaTime();
    }
}

void ChasingMoneyController::UpdatePoints(const std::string& playerId, int32_t delta) {
    const auto& teams = m_teamGameModePlayersService->PlayerTeamIds();
    const auto team = teams.find(playerId);
    // Money events of characters who belong to no team score nothing.
    if (team == teams.end()) {
        return;
    }
    // Both tables come from the match's teams and members, like the bookkeeping; an id or team
    // beyond them earns nothing rather than a new entry the HUD has no plate for.
    auto player = m_model->PlayerPoints.find(playerId);
    auto teamPoints = m_model->TeamPoints.find(team->second);
    // Both entries are looked up before either is changed, so a player's total never moves without
    // the team's. A negative delta lowers both.
    if (player == m_model->PlayerPoints.end() || teamPoints == m_model->TeamPoints.end()) {
        return;
    }
    player.value() += delta;
    teamPoints.value() += delta;
    // Ranked after both totals have changed and before the HUD is given TeamRank, which would
    // otherwise show the previous order.
    m_model->RankTeams();
    if (m_chasingMoneyHUD) {
        m_chasingMoneyHUD->UpdatePlayerPoints(m_model->PlayerPoints, m_model->PlayerDeathPlaces);
        m_chasingMoneyHUD->UpdatePlayerRanks(m_model->PlayerPoints, m_model->PlayerDeathPlaces);
        m_chasingMoneyHUD->UpdateTeamRank(m_model->TeamRank);
    }
}

void ChasingMoneyController::CheckTopPlayer() {
    const ChasingMoneyModel::Top best = m_model->FindTopPlayer();
    // Compares the leader's id only: a leader who merely earns more points sends no event.
    if (m_model->TopPlayer == best.id) {
        return;
    }
    std::optional<std::string> previous = std::move(m_model->TopPlayer);
    // The stored leader was just moved from, so it is set again before the event goes out; a
    // handler that causes another money update then compares against the new leader.
    m_model->TopPlayer = best.id;
    m_eventBus->Send(
        Services::GameModes::Common::Events::TopPlayerChangedEvent(std::move(previous), best.id, best.points));
}

// Logs only deaths between members of the match's teams, so one with no shooter id, or caused by a
// character outside the teams, leaves no entry. The check on m_activeMatch also drops deaths that
// arrive after the close.
void ChasingMoneyController::AddBattleLog(const std::string& diedId,
                                          const Characters::Data::ShooterInformation& shooter) {
    if (!m_activeMatch || !m_chasingMoneyHUD) {
        return;
    }
    const auto& teams = m_teamGameModePlayersService->PlayerTeamIds();
    const std::optional<std::string>& shooterId = shooter.CharacterId();
    if (!teams.contains(diedId) || !shooterId || shooterId->empty() || !teams.contains(*shooterId)) {
        return;
    }
    const bool mainPlayerKilled = *shooterId == MAIN_PLAYER_ID;
    const bool mainPlayerDied = diedId == MAIN_PLAYER_ID;
    // The background marks a kill by the local player, the victim's text colour the local player's
    // death. If player 3 kills the local player, the entry reads "PLAYER 3" and "YOU", with the
    // regular background and the special victim colour.
    m_chasingMoneyHUD->AddBattleLog(
        BattleLogName(*shooterId), BattleLogName(diedId),
        mainPlayerKilled ? m_battleLogColorSettings.BackgroundMainPlayerKillsColor()
                         : m_battleLogColorSettings.BackgroundRegularColor(),
        m_battleLogColorSettings.TextColor(),
        mainPlayerDied ? m_battleLogColorSettings.TextMainPlayerDiedColor() : m_battleLogColorSettings.TextColor());
}

void ChasingMoneyController::RecordDeathPlace(const std::string& playerId) {
    if (!m_model->RecordDeathPlace(playerId)) {
        // False means the model took no new place, so the HUD is left as it is.
        return;
    }
    if (m_chasingMoneyHUD) {
        m_chasingMoneyHUD->UpdatePlayerPoints(m_model->PlayerPoints, m_model->PlayerDeathPlaces);
    }
}

// Counts the teams with at least one living member, stopping at the first one found in each. Teams
// with 2, 0 and 1 members alive count as two and the match goes on; with 0, 0 and 1 it closes.
void ChasingMoneyController::CheckAliveTeams() {
    const auto& spawned = m_playersProviderService->SpawnedPlayers();
    int32_t aliveTeams = 0;
    for (const auto& [team, ids] : m_teamGameModePlayersService->TeamPlayerIds()) {
        for (const std::string& id : ids) {
            const auto found = spawned.find(id);
            // A member who is not spawned, or whose object is gone, counts as not alive, like one
            // without a health component.
            if (found == spawned.end() || !found->second) {
                continue;
            }
            const auto health = found->second->GetComponent<Characters::Health::CharacterHealth>();
            if (health && !health->IsDead()) {
                ++aliveTeams;
                break;
            }
        }
    }
    if (aliveTeams == 1) {
        CloseMatch(CloseMatchReason::OneTeamLeft);
    }
}

// Ends the match once: the first reason wins, and later calls return at the check. It hides the
// HUD, announces the close, settles the local player's place and progress, reports the match, and
// finally arranges the results popup. The order matters in several steps below.
void ChasingMoneyController::CloseMatch(CloseMatchReason reason) {
    if (!m_activeMatch) {
        return;
    }
    // Taken before the flag is cleared, because GetElapsedSeconds returns 0 for a match that is
    // not active.
    const float secondsElapsed = GetElapsedSeconds();
    m_gameHUD->Show(false);
    if (m_chasingMoneyHUD) {
        m_chasingMoneyHUD->Show(false);
    }
    // Cleared before any event is sent, so a handler that leads back into CloseMatch returns at
    // once and Tick stops counting.
    m_activeMatch = false;

    Services::GameModes::Common::Events::CloseMatchEvent closed;
    closed.closeMatchReason = reason;
    closed.winnerTeamIds = m_model->WinnerTeams();
    m_eventBus->Send(std::move(closed));

    m_botsBehaviourService->ListenProjectiles(false);
    m_botsBehaviourService->RestoreWalkingAnimations();

    // A local player alive at the close is first, whatever the points.
    const auto death = m_model->PlayerDeathPlaces.find(MAIN_PLAYER_ID);
    const int32_t place = death != m_model->PlayerDeathPlaces.end() ? death->second : 1;
    // Asked for before UpdateGameProgress below applies the same place, so the popup's delta is
    // not computed on progress that already includes this match.
    const float mapProgressDelta = m_metaProgressService->CalcMapProgressDelta(place);
    // Copied now: kills made during the slow-down change nothing that was reported.
    auto results = std::make_shared<UI::Modals::Popups::MatchResults::MatchResultsData>();
    results->closeMatchReason = reason;
    // Places start at 1 and the index at 0: third place gives 2.
    results->rankIndex = place - 1;
    results->playerMatchStats = m_model->playerMatchStats;
    results->mapProgressDelta = mapProgressDelta;
    m_metaProgressService->UpdateGameProgress(place);
    // The elapsed time was measured at this close, while SecondsLeft is the value stored by the
    // latest Tick, so after a death the two need not add up exactly to the match's length.
    m_eventBus->Send(std::make_shared<Services::Analytics::Events::GameMatchCompletedEvent>(
        m_model->playerMatchStats, place, secondsElapsed, m_model->SecondsLeft));

    // Only the token's lifetime matters, not the bool's value; this member is its sole owner, as
    // the callback below holds it weakly.
    m_pendingResults = std::make_shared<bool>(true);
    // Captures the bus and the results by shared ownership and not the controller itself, so it
    // can still be called after the controller is destroyed, when the expired token makes it
    // return.
    auto showResults = [bus = m_eventBus, pending = std::weak_ptr<bool>(m_pendingResults), results]() {
        if (pending.expired()) {
            return;
        }
        bus->Send(ShowPopupEvent(PopupType::MatchResults, results, false));
    };
    if (m_timeControlService) {
        m_timeControlService->SlowDownTime(SECONDS_TO_SLOW_DOWN_AT_CLOSE, std::move(showResults));
    } else {
        // With no time control there is no slow-down to wait for, so the popup opens immediately.
        showResults();
    }
}

int64_t ChasingMoneyController::UtcTicksNow() const {
    return m_timeService->GetCurrentDateTimeUtc().Ticks();
}

float ChasingMoneyController::SecondsSinceStart() const {
    // The subtraction is done on whole ticks and the division in double; only the small result
    // becomes a float, which could not hold a full tick count precisely. A difference of 2.5 times
    // TICKS_PER_SECOND gives 2.5.
    return static_cast<float>(static_cast<double>(UtcTicksNow() - m_model->TicksMatchStarted) /
                              static_cast<double>(engine::DateTime::TICKS_PER_SECOND));
}

}  // namespace GRVN::Game::GameModes::ChasingMoney
