/*
 * Joins a bot's money, level and behaviour into one loop. Construct builds the money service, sets
 * the progression service on top of it and hands starting values to the seeker and the steering.
 * From then on callbacks drive the bot: a money change updates the label and goes out on the event
 * bus, a level-up pushes new values to health, seeker, steering and weapons, and hits, reloads and
 * grenades are passed to the behaviours. SetBehavioursSeeking is the common switch for seeker and
 * steering, thrown by match start, state changes and ragdoll. Template parts may be absent, so
 * each use checks its handle.
 */
#include "Game/GameModes/ChasingMoney/Bots/ChasingMoneyBotPlayer.h"

#include <utility>

#include "Game/Characters/Attacks/Events/GrenadeThrownEvent.h"
#include "Game/Characters/Attacks/IRangedAttack.h"
#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/BotPlayer/TeamBotsBehaviour.h"
#include "Game/Characters/Crates/CrateCollector.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/Money/GatheringMoney.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/MoneyLostOnDeath.h"
#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"
#include "Game/Characters/NPC/Spawner/IBotsProviderService.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "Game/Crates/ICrateSpawner.h"
#include "Game/GameModes/ChasingMoney/Bots/ChasingMoneySetDestinationTarget.h"
#include "Game/GameModes/ChasingMoney/Bots/SeekMoneyTarget.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "Services/GameModes/Common/Events/CharacterMoneyUpdatedEvent.h"
#include "Services/GameModes/Common/Events/TopPlayerChangedEvent.h"
#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "Services/GameModes/Common/ICharactersSpawner.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "Services/MatchPlayerProgression/ChasingMoneyMatchPlayerProgressionService.h"
#include "Services/Money/MoneyService.h"
#include "Services/Vibrations/IVibrationService.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Services/Weapons/WeaponService.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/core/GameObject.h"

namespace GRVN::Game::GameModes::ChasingMoney::Bots {

using Characters::BotPlayer::BotPlayerState;
using QModules::EventsManager::IEventBus;
using Services::GameModes::Common::Events::TopPlayerChangedEvent;

ChasingMoneyBotPlayer::ChasingMoneyBotPlayer() = default;
ChasingMoneyBotPlayer::~ChasingMoneyBotPlayer() = default;

void ChasingMoneyBotPlayer::Construct(
    std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
    std::shared_ptr<Characters::NPC::Spawner::IBotsProviderService> botsProviderService,
    std::shared_ptr<Services::GameModes::Common::ICarrierBotSpawner> carrierBotSpawner,
    engine::di::Optional<Services::GameModes::Common::ITeamGameModePlayersService> teamGameModePlayersService,
    engine::Ref<Characters::Money::IMoneyPoolSpawner> moneyPoolSpawner,
    std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
    std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> chasingMoneyConfigService) {
    // Kept for later as well: the ready event reads the bot's team from it and the damage filter
    // asks it about shooters. It may be empty.
    m_teamGameModePlayersService = std::move(teamGameModePlayersService);
    const Services::GameModes::ChasingMoney::Data::MatchInfo match = chasingMoneyConfigService->CurrentMatch();
    const auto& settings = GetConfig()->Settings();
    // The money components keep the scene's spawner as a shared handle onto the component.
    const std::shared_ptr<Characters::Money::IMoneyPoolSpawner> moneyPool(moneyPoolSpawner.Weak().lock(),
                                                                          moneyPoolSpawner.Get());
    m_characterCanvas = GetGameObject().GetComponentInChildren<Characters::UI::CharacterCanvas>(true);

    // The purse comes first, since the gathering part and the progression service both take it
    // when they are set up.
    m_moneyService = std::make_shared<Services::Money::MoneyService>();
    if (Characters::Money::GatheringMoney* gathering = m_moneyChaseParts.gatheringMoney.Get()) {
        gathering->Init(moneyPool, CharacterHealth(), m_moneyService);
    }
    // The function is called at a death, not now, so it sees the money and the cash share of that
    // moment. That is why m_cashLosingPercent may be filled in further down.
    if (Characters::Money::SpawnsMoneyOnDeath* spawns = m_moneyChaseParts.spawnsMoneyOnDeath.Get()) {
        // Both live on this object, so the amount function never outlives the bot.
        spawns->Init(moneyPool, CharacterHealth(), std::move(camerasProvider),
                     [this] { return GetMoneyToSpawnOnDeath(); });
    }
    m_chasingMoneyMatchPlayerProgressionService =
        std::make_shared<Services::MatchPlayerProgression::ChasingMoneyMatchPlayerProgressionService>(m_moneyService,
                                                                                                      WeaponService());
    // Configured before it serves as a source of stats: the lines below read the starting level's
    // distances, speeds and health from it.
    m_chasingMoneyMatchPlayerProgressionService->Configure(match.MoneyProgressionLevels,
                                                           chasingMoneyConfigService->MatchProgressionInfo());
    m_cashLosingPercent = match.CashLosingPercent;
    const Services::MatchPlayerProgression::IPlayerLevelStatsProvider& stats =
        *m_chasingMoneyMatchPlayerProgressionService;

    if (SeekMoneyTarget* seek = m_moneyChaseParts.seekMoneyTarget.Get()) {
        // The players, bots and carrier services are moved from here and cannot be used further
        // down, while the team service is passed without a move because this class goes on using
        // it.
        seek->Init(UpdateExecutionHandler(), std::move(playersProviderService), std::move(botsProviderService),
                   std::move(carrierBotSpawner), m_teamGameModePlayersService,
                   GetGameObject().GetComponent<Characters::Attacks::IRangedAttack>(), moneyPool, CharacterAnimation(),
                   CharacterHealth(), GetCrateCollector());
        // Twelve values matched by position: seven from the match, then five from the general
        // settings. A new one has to go in at the same place here and in SetConfigValues.
        seek->SetConfigValues(
            match.PlayerBotWeightDistanceMultiplier, match.PlayerBotWeightMoneyAmountMultiplier,
            match.PlayerBotWeightDifficultyPickDroppedMoney, match.PlayerBotWeightDifficultyKillCivilian,
            match.PlayerBotWeightDifficultyKillPlayer, match.PlayerBotWeightDifficultyKillBriefcaseCarrier,
            match.PlayerBotRecheckGoalsCooldown, settings.playerBotHealthPercentToPickUpMedkit,
            settings.playerBotHealthPercentToPrioritizeMedkit, settings.playerBotSwitchDamagingTargetWeightDistance,
            settings.playerBotSwitchDamagingTargetWeightHealth, settings.playerBotSwitchDamagingTargetWeightDamage);
        // Distance and angle depend on the level, so they have their own setters, which
        // OnLevelIncreased calls again.
        seek->SetShootingDistance(stats.BotShootingDistance());
        seek->SetAimingAngleToShoot(stats.BotAimingAngleToShoot());
    }
    if (ChasingMoneySetDestinationTarget* steering = m_moneyChaseParts.chasingMoneySetDestinationTarget.Get()) {
        // The seeker is handed over as an ITargetStatus, which is how the steering learns about
        // the target the seeker pursues.
        steering->Init(UpdateExecutionHandler(),
                       engine::Ref<Characters::BotPlayer::ITargetStatus>(m_moneyChaseParts.seekMoneyTarget));
        steering->SetConfigValues(settings.playerBotMinSecondsToEscapeFromDamage,
                                  settings.playerBotMaxSecondsToEscapeFromDamage,
                                  settings.playerBotMinMultiplierSpeedEscapingFromDamage,
                                  settings.playerBotMaxMultiplierSpeedEscapingFromDamage,
                                  settings.playerBotMultiplierExplosionRadiusToEscape);
        steering->SetRunningSpeed(stats.BotRunningSpeed());
        steering->SetAngularSpeed(stats.BotAngularSpeed());
        steering->SetShootingDistance(stats.BotShootingDistance());
    }
    // The label is filled once by hand, because the listeners attached next only report later
    // changes. Attaching after Configure also means that a level event raised while configuring
    // would not reach OnLevelIncreased.
    UpdateMoneyAmount();
    ManageMoneyListeners(true);
    if (Characters::Health::ICharacterHealth* health = CharacterHealth().Get()) {
        health->Setup(static_cast<float>(stats.BotHealth()));
    }
    // Seeking and steering wait for the match to be ready.
    SwitchBotPlayerState(BotPlayerState::Playing);
}

// This and the next method answer the same object under two interfaces. Both yield null until
// Construct has built it.
std::shared_ptr<Services::MatchPlayerProgression::IPlayerLevelStatsProvider>
ChasingMoneyBotPlayer::PlayerLevelStatsProvider() const {
    return m_chasingMoneyMatchPlayerProgressionService;
}

std::shared_ptr<Services::MatchPlayerProgression::ICurrentWeaponLevelStatsProvider>
ChasingMoneyBotPlayer::CurrentWeaponLevelStatsProvider() const {
    return m_chasingMoneyMatchPlayerProgressionService;
}

int32_t ChasingMoneyBotPlayer::MoneyAmount() const {
    return m_moneyService ? m_moneyService->Amount() : 0;
}

// Changes the purse as well as answering: a second call would take the share again from what the
// first one left.
int32_t ChasingMoneyBotPlayer::GetMoneyToSpawnOnDeath() {
    return m_moneyService ? Characters::Money::MoneyLostOnDeath::Take(*m_moneyService, m_cashLosingPercent) : 0;
}

void ChasingMoneyBotPlayer::UpdateMoneyAmount() {
    if (Characters::UI::CharacterCanvas* canvas = m_characterCanvas.Get()) {
        canvas->SetMoneyAmount(MoneyAmount());
    }
}

void ChasingMoneyBotPlayer::ManageMoneyListeners(bool add) {
    // Both services must exist before anything is attached, and m_listenersAdded changes only past
    // this guard. A call made before Construct therefore leaves the flag false, and the later call
    // with true still attaches.
    if (add == m_listenersAdded || !m_moneyService || !m_chasingMoneyMatchPlayerProgressionService) {
        return;
    }
    m_listenersAdded = add;
    const auto moneyChanged = engine::MakeDelegate(this, &ChasingMoneyBotPlayer::OnMoneyChanged);
    const auto levelIncreased = engine::MakeDelegate(this, &ChasingMoneyBotPlayer::OnLevelIncreased);
    if (add) {
        m_moneyService->MoneyChanged() += moneyChanged;
        m_chasingMoneyMatchPlayerProgressionService->LevelIncreased() += levelIncreased;
    } else {
        m_moneyService->MoneyChanged() -= moneyChanged;
        m_chasingMoneyMatchPlayerProgressionService->LevelIncreased() -= levelIncreased;
    }
}

void ChasingMoneyBotPlayer::UpdatePlayerInfo(const std::string& playerId) {
    if (SeekMoneyTarget* seek = m_moneyChaseParts.seekMoneyTarget.Get()) {
        seek->SetPlayerInfo(playerId);
    }
    if (ChasingMoneySetDestinationTarget* steering = m_moneyChaseParts.chasingMoneySetDestinationTarget.Get()) {
        steering->SetPlayerInfo(playerId);
    }
}

// Attached by BotPlayer's Construct, before this class's: every callback checks what it uses.
void ChasingMoneyBotPlayer::AddListeners() {
    BotPlayer::AddListeners();
    // Each subscription here has its counterpart in RemoveListeners. One added without it could
    // leave the bus or a service calling into a destroyed bot.
    if (const std::shared_ptr<IEventBus>& bus = EventBus()) {
        bus->AddListener<Scene::Events::GameMatchReadyEvent>(
            IEventBus::Callback<Scene::Events::GameMatchReadyEvent>::From(this,
                                                                          &ChasingMoneyBotPlayer::OnGameReadyEvent));
        bus->AddListener<Characters::Attacks::Events::GrenadeThrownEvent>(
            IEventBus::Callback<Characters::Attacks::Events::GrenadeThrownEvent>::From(
                this, &ChasingMoneyBotPlayer::OnGrenadeThrownEvent));
        bus->AddListener<TopPlayerChangedEvent>(
            IEventBus::Callback<TopPlayerChangedEvent>::From(this, &ChasingMoneyBotPlayer::OnTopPlayerChangedEvent));
    }
    if (const std::shared_ptr<Services::Weapons::WeaponService>& weapons = WeaponService()) {
        weapons->WeaponReloadStarted() += engine::MakeDelegate(this, &ChasingMoneyBotPlayer::OnWeaponReloadStarted);
        weapons->WeaponReloadFinished() += engine::MakeDelegate(this, &ChasingMoneyBotPlayer::OnWeaponReloadFinished);
        // A cancelled reload ends the back-off as a finished one does.
        weapons->WeaponReloadCancelled() += engine::MakeDelegate(this, &ChasingMoneyBotPlayer::OnWeaponReloadFinished);
    }
    if (Characters::Health::ICharacterHealth* health = CharacterHealth().Get()) {
        health->DamageTaken() +=
            Characters::Health::ICharacterHealth::DamageCallback::From(this, &ChasingMoneyBotPlayer::OnDamageTaken);
    }
}

void ChasingMoneyBotPlayer::RemoveListeners() {
    BotPlayer::RemoveListeners();
    if (const std::shared_ptr<IEventBus>& bus = EventBus()) {
        bus->RemoveListener<Scene::Events::GameMatchReadyEvent>(
            IEventBus::Callback<Scene::Events::GameMatchReadyEvent>::From(this,
                                                                          &ChasingMoneyBotPlayer::OnGameReadyEvent));
        bus->RemoveListener<Characters::Attacks::Events::GrenadeThrownEvent>(
            IEventBus::Callback<Characters::Attacks::Events::GrenadeThrownEvent>::From(
                this, &ChasingMoneyBotPlayer::OnGrenadeThrownEvent));
        bus->RemoveListener<TopPlayerChangedEvent>(
            IEventBus::Callback<TopPlayerChangedEvent>::From(this, &ChasingMoneyBotPlayer::OnTopPlayerChangedEvent));
    }
    if (const std::shared_ptr<Services::Weapons::WeaponService>& weapons = WeaponService()) {
        weapons->WeaponReloadStarted() -= engine::MakeDelegate(this, &ChasingMoneyBotPlayer::OnWeaponReloadStarted);
        weapons->WeaponReloadFinished() -= engine::MakeDelegate(this, &ChasingMoneyBotPlayer::OnWeaponReloadFinished);
        weapons->WeaponReloadCancelled() -= engine::MakeDelegate(this, &ChasingMoneyBotPlayer::OnWeaponReloadFinished);
    }
    if (Characters::Health::ICharacterHealth* health = CharacterHealth().Get()) {
        health->DamageTaken() -=
            Characters::Health::ICharacterHealth::DamageCallback::From(this, &ChasingMoneyBotPlayer::OnDamageTaken);
    }
}

void ChasingMoneyBotPlayer::SwitchBotPlayerState(BotPlayerState state) {
    // Read before the base call, since State() may already answer the new state after it.
    const BotPlayerState previous = State();
    BotPlayer::SwitchBotPlayerState(state);
    switch (state) {
        case BotPlayerState::Playing:
            // Only a respawn restarts the behaviours here. The switch to Playing at the end of
            // Construct leaves them off, and the match-ready event starts them instead.
            if (previous == BotPlayerState::Respawned) {
                SetBehavioursSeeking(true);
            }
            break;
        case BotPlayerState::WaitingToRespawn:
        case BotPlayerState::Inactive:
            SetBehavioursSeeking(false);
            if (ChasingMoneySetDestinationTarget* steering = m_moneyChaseParts.chasingMoneySetDestinationTarget.Get()) {
                // A reload cut short by death may not report its end. Clearing the flag here keeps
                // the bot from coming back still backing off.
                steering->SetReloading(false);
            }
            break;
        default:
            break;
    }
}

// Start and stop run in opposite orders: the seeker starts before the steering and stops after it.
// The steering depends on the seeker for its target, so this order does not leave it enabled
// beside a seeker that has been stopped.
void ChasingMoneyBotPlayer::SetBehavioursSeeking(bool seeking) {
    SeekMoneyTarget* seek = m_moneyChaseParts.seekMoneyTarget.Get();
    ChasingMoneySetDestinationTarget* steering = m_moneyChaseParts.chasingMoneySetDestinationTarget.Get();
    if (seeking) {
        if (seek != nullptr) {
            seek->StartSeeking();
        }
        if (steering != nullptr) {
            steering->SetDestinationEnabled(true);
        }
        return;
    }
    if (steering != nullptr) {
        steering->SetDestinationEnabled(false);
    }
    if (seek != nullptr) {
        seek->StopSeeking();
    }
}

void ChasingMoneyBotPlayer::EnterRagdollState() {
    BotPlayer::EnterRagdollState();
    // A bot knocked down while Playing only pauses. One that is waiting to respawn or inactive
    // already had its behaviours switched off by the state change.
    if (State() == BotPlayerState::Playing) {
        SetBehavioursSeeking(false);
    }
}

void ChasingMoneyBotPlayer::ExitRagdollState() {
    BotPlayer::ExitRagdollState();
    // Still Playing means the bot did not die while it was down. If it did, the behaviours stay
    // off until the switch from Respawned to Playing.
    if (State() == BotPlayerState::Playing) {
        SetBehavioursSeeking(true);
    }
}

void ChasingMoneyBotPlayer::OnDestroy() {
    BotPlayer::OnDestroy();
    // Null when the bot is destroyed before Construct ran; ManageMoneyListeners then returns at
    // its own guard. Dispose does not clear this pointer, so the detaching after it still finds
    // both services.
    if (m_chasingMoneyMatchPlayerProgressionService) {
        m_chasingMoneyMatchPlayerProgressionService->Dispose();
    }
    ManageMoneyListeners(false);
}

void ChasingMoneyBotPlayer::OnGameReadyEvent(Scene::Events::GameMatchReadyEvent /*event*/) {
    // A team id of -1 counts as not yet assigned, and only then is the map asked. For example, a
    // bot listed under team 2 takes 2 here and passes it to both behaviours; a bot the map lacks
    // keeps -1 and starts seeking all the same.
    if (TeamId() == -1 && m_teamGameModePlayersService) {
        const auto& teams = m_teamGameModePlayersService->PlayerTeamIds();
        if (const auto team = teams.find(PlayerId()); team != teams.end()) {
            SetTeamId(team->second);
            if (SeekMoneyTarget* seek = m_moneyChaseParts.seekMoneyTarget.Get()) {
                seek->SetTeamId(team->second);
            }
            if (ChasingMoneySetDestinationTarget* steering = m_moneyChaseParts.chasingMoneySetDestinationTarget.Get()) {
                steering->SetTeamId(team->second);
            }
        }
    }
    SetBehavioursSeeking(true);
}

void ChasingMoneyBotPlayer::OnGrenadeThrownEvent(Characters::Attacks::Events::GrenadeThrownEvent event) {
    if (ChasingMoneySetDestinationTarget* steering = m_moneyChaseParts.chasingMoneySetDestinationTarget.Get()) {
        // The event is this handler's own copy, so its projectile can be moved on without touching
        // the sender's event.
        steering->CheckGrenadeThrown(std::move(event.rangedProjectile));
    }
}

void ChasingMoneyBotPlayer::OnTopPlayerChangedEvent(TopPlayerChangedEvent event) {
    Characters::UI::CharacterCanvas* canvas = m_characterCanvas.Get();
    if (canvas == nullptr) {
        return;
    }
    // Only the two players named by the change react. When the lead passes from A to B, B turns
    // its mark on, A turns its mark off, and another bot leaves its canvas alone. The new leader
    // is tested first, so an event naming the same player twice keeps the mark on.
    if (event.newTopPlayer == PlayerId()) {
        canvas->SetRichestStatus(true);
    } else if (event.previousTopPlayer == PlayerId()) {
        canvas->SetRichestStatus(false);
    }
}

// Only the steering is told; this class leaves the seeker's target as it is during a reload.
void ChasingMoneyBotPlayer::OnWeaponReloadStarted() {
    if (ChasingMoneySetDestinationTarget* steering = m_moneyChaseParts.chasingMoneySetDestinationTarget.Get()) {
        steering->SetReloading(true);
    }
}

void ChasingMoneyBotPlayer::OnWeaponReloadFinished() {
    if (ChasingMoneySetDestinationTarget* steering = m_moneyChaseParts.chasingMoneySetDestinationTarget.Get()) {
        steering->SetReloading(false);
    }
}

void ChasingMoneyBotPlayer::OnDamageTaken(float /*damage*/,
                                          const Characters::Data::ShooterInformation& shooterInformation) {
    const Characters::Health::ICharacterHealth* health = CharacterHealth().Get();
    // The tests run from left to right, so the null checks have to stay ahead of the calls that
    // dereference health and the team service. A hit that fails the enemy test or repeats the last
    // counted one ends here.
    if (health == nullptr || health->IsDead() || !m_teamGameModePlayersService ||
        !Characters::BotPlayer::TeamBotsBehaviour::IsAliveEnemyShooter(*m_teamGameModePlayersService,
                                                                       shooterInformation, TeamId()) ||
        m_lastDamagingShooterInformation.IsSimilarShooterInformation(shooterInformation, ALLOWED_FRAME_COUNT_OFFSET)) {
        return;
    }
    // Only a counted hit moves the mark. With an offset of 2 and a hit counted at frame 100, the
    // same shooter's hits at 101 and 102 are dropped, and one at 103 counts and becomes the new
    // mark. Steady fire is thus answered again and again instead of being swallowed as one long
    // hit.
    m_lastDamagingShooterInformation = shooterInformation;
    if (SeekMoneyTarget* seek = m_moneyChaseParts.seekMoneyTarget.Get()) {
        seek->ReceivingDamage(shooterInformation);
    }
    if (ChasingMoneySetDestinationTarget* steering = m_moneyChaseParts.chasingMoneySetDestinationTarget.Get()) {
        steering->ReceivingDamage(shooterInformation);
    }
}

// Runs for gains and losses alike, so the money dropped at death passes through here too. The
// label is refreshed before the event goes out, and without a bus it still follows the money.
void ChasingMoneyBotPlayer::OnMoneyChanged(int32_t deltaAmount) {
    UpdateMoneyAmount();
    if (const std::shared_ptr<IEventBus>& bus = EventBus()) {
        bus->Send(
            std::make_shared<Services::GameModes::Common::Events::CharacterMoneyUpdatedEvent>(PlayerId(), deltaAmount));
    }
}

void ChasingMoneyBotPlayer::OnLevelIncreased(int32_t level) {
    // The service is present whenever this runs, because ManageMoneyListeners attaches the
    // callback only once it exists and nothing in this class resets the pointer.
    const auto& progression = *m_chasingMoneyMatchPlayerProgressionService;
    if (Characters::Health::ICharacterHealth* health = CharacterHealth().Get()) {
        health->Setup(static_cast<float>(progression.BotHealth()));
    }
    // Seeker and steering get their level-bound values again, now read at the new level. What they
    // were given through SetConfigValues stays as it was.
    if (SeekMoneyTarget* seek = m_moneyChaseParts.seekMoneyTarget.Get()) {
        seek->SetShootingDistance(progression.BotShootingDistance());
        seek->SetAimingAngleToShoot(progression.BotAimingAngleToShoot());
        seek->SetWeightDifficultyKillPlayerModifier(progression.WeightDifficultyKillPlayerModifier());
    }
    if (ChasingMoneySetDestinationTarget* steering = m_moneyChaseParts.chasingMoneySetDestinationTarget.Get()) {
        steering->SetShootingDistance(progression.BotShootingDistance());
        steering->SetRunningSpeed(progression.BotRunningSpeed());
        steering->SetAngularSpeed(progression.BotAngularSpeed());
    }
    // Rows are keyed by weapon id. If the bot carries two weapons and the table has a row for one,
    // that one is upgraded and the other is passed over, keeping its current values.
    const auto& table = progression.CurrentPlayerLevelInfo().WeaponLevelInfo;
    for (const auto& weapon : WeaponService()->Weapons()) {
        if (!weapon) {
            continue;
        }
        const auto entry = table.find(weapon->Info().Id);
        if (entry == table.end()) {
            continue;
        }
        const Services::GameModes::ChasingMoney::Data::WeaponLevelInfo& row = entry->second;
        // A new record is made from the weapon's present one and the row, then handed over whole.
        // The nine values are matched by position, so their order must follow CopyWithUpgrades.
        weapon->UpdateWeaponInfo(weapon->Info().CopyWithUpgrades(
            row.Capacity, row.AttackInterval, row.ReloadTime, row.Damage, row.BulletVelocity, row.BulletLifetime,
            row.ExplosionRadius, row.RagdollImpulse, row.AimingDistance));
    }
    // Display only: nothing above depends on the canvas being there.
    if (Characters::UI::CharacterCanvas* canvas = m_characterCanvas.Get()) {
        canvas->SetPlayerLevel(level);
    }
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Bots
