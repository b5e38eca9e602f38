/*
 * Wires a team-deathmatch bot to a seeker, which picks targets and shoots, and a steering
 * component, and relays match, weapon and damage events to them. Construct hands both their
 * dependencies and tuning; the match-ready event later brings the team id and switches them on.
 * From then on state changes and ragdoll entry and exit toggle the pair through one helper. Heard
 * shots and hits taken pass a shared enemy filter first, while grenades and reloads go straight to
 * the steering. Each behaviour is checked for null before use, so a bot with only one of them
 * still runs that one.
 */
#include "Game/GameModes/TeamDeathMatch/Bots/TeamDeathMatchBotPlayer.h"

#include <utility>

#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Attacks/Events/GrenadeThrownEvent.h"
#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/Attacks/IRangedAttack.h"
#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/BotPlayer/TeamBotsBehaviour.h"
#include "Game/Characters/Crates/CrateCollector.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Crates/ICrateSpawner.h"
#include "Game/GameModes/TeamDeathMatch/Bots/SeekEnemyTarget.h"
#include "Game/GameModes/TeamDeathMatch/Bots/TeamDeathMatchSetDestinationTarget.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/Common/ICharactersSpawner.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "Services/MatchPlayerProgression/MatchPlayerProgressionService.h"
#include "Services/Vibrations/IVibrationService.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Services/Weapons/WeaponService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/core/GameObject.h"

namespace GRVN::Game::GameModes::TeamDeathMatch::Bots {

using Characters::BotPlayer::BotPlayerState;
using Characters::Data::ShooterInformation;
using QModules::EventsManager::IEventBus;
using Scene::Events::GameMatchReadyEvent;
using Services::Weapons::IWeaponService;

// Call it before Construct: that is where the dependencies and tuning are handed out, and only to
// the refs held at that moment. An empty ref passed here is filled from the object then.
void TeamDeathMatchBotPlayer::SetBehaviours(engine::Ref<SeekEnemyTarget> seekEnemyTarget,
                                            engine::Ref<TeamDeathMatchSetDestinationTarget> setDestinationTarget) {
    m_seekEnemyTarget = std::move(seekEnemyTarget);
    m_teamDeathMatchSetDestinationTarget = std::move(setDestinationTarget);
}

void TeamDeathMatchBotPlayer::Construct(
    std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
    std::shared_ptr<Services::GameModes::Common::ITeamGameModePlayersService> teamGameModePlayersService) {
    engine::GameObject& object = GetGameObject();
    if (!m_seekEnemyTarget) {
        m_seekEnemyTarget = object.GetComponent<SeekEnemyTarget>();
    }
    if (!m_teamDeathMatchSetDestinationTarget) {
        m_teamDeathMatchSetDestinationTarget = object.GetComponent<TeamDeathMatchSetDestinationTarget>();
    }
    // Moved into the member first, so the seeker's Init below has to pass the member; the
    // parameter is empty from here on. It is kept because OnGameMatchReady and AnswersShooter read
    // it later.
    m_teamGameModePlayersService = std::move(teamGameModePlayersService);
    // Has to be built before the Init calls, since the shooting distance, speeds and health below
    // are all read from it. The two stats provider overrides return this same object, so they give
    // an empty pointer until this line has run.
    m_matchPlayerProgressionService = std::make_shared<Services::MatchPlayerProgression::MatchPlayerProgressionService>(
        GetConfig(), WeaponsConfigService(), WeaponService());
    const auto& settings = GetConfig()->Settings();
    const Services::MatchPlayerProgression::MatchPlayerProgressionService& stats = *m_matchPlayerProgressionService;

    if (SeekEnemyTarget* seeker = m_seekEnemyTarget.Get()) {
        seeker->Init(UpdateExecutionHandler(), std::move(playersProviderService), m_teamGameModePlayersService,
                     RangedAttack(), CharacterAnimation(), CharacterHealth(), CrateCollector());
        seeker->SetConfigValues(
            settings.playerBotShotDetectionDistance, settings.playerBotHealthPercentToPickUpMedkit,
            settings.playerBotHealthPercentToPrioritizeMedkit, settings.playerBotSwitchDamagingTargetWeightDistance,
            settings.playerBotSwitchDamagingTargetWeightHealth, settings.playerBotSwitchDamagingTargetWeightDamage);
        seeker->SetShootingDistance(stats.BotShootingDistance());
        seeker->SetAimingAngleToShoot(stats.BotAimingAngleToShoot());
    }
    if (TeamDeathMatchSetDestinationTarget* steering = m_teamDeathMatchSetDestinationTarget.Get()) {
        // The steering sees the seeker only through ITargetStatus, reading from it what is pursued
        // and who does damage. The seeker ref must therefore be resolved before this line.
        steering->Init(UpdateExecutionHandler(), engine::Ref<Characters::BotPlayer::ITargetStatus>(m_seekEnemyTarget));
        steering->SetConfigValues(settings.playerBotMinSecondsToEscapeFromDamage,
                                  settings.playerBotMaxSecondsToEscapeFromDamage,
                                  settings.playerBotMinMultiplierSpeedEscapingFromDamage,
                                  settings.playerBotMaxMultiplierSpeedEscapingFromDamage,
                                  settings.playerBotMultiplierExplosionRadiusToEscape);
        steering->SetRunningSpeed(stats.BotRunningSpeed());
        steering->SetAngularSpeed(stats.BotAngularSpeed());
        // The same figure the seeker was given, so both components work with one shooting
        // distance. Change the two calls together.
        steering->SetShootingDistance(stats.BotShootingDistance());
    }
    if (Characters::Health::ICharacterHealth* health = CharacterHealth().Get()) {
        health->Setup(static_cast<float>(stats.BotHealth()));
    }
    // Unless the bot was Respawned before, entering Playing does not start the behaviours, so they
    // wait for OnGameMatchReady.
    SwitchBotPlayerState(BotPlayerState::Playing);
}

std::shared_ptr<Services::MatchPlayerProgression::IPlayerLevelStatsProvider>
TeamDeathMatchBotPlayer::PlayerLevelStatsProvider() const {
    return m_matchPlayerProgressionService;
}

std::shared_ptr<Services::MatchPlayerProgression::ICurrentWeaponLevelStatsProvider>
TeamDeathMatchBotPlayer::CurrentWeaponLevelStatsProvider() const {
    return m_matchPlayerProgressionService;
}

// The id is not kept here, so it reaches only behaviours whose refs are already filled, by
// SetBehaviours or by Construct.
void TeamDeathMatchBotPlayer::UpdatePlayerInfo(const std::string& playerId) {
    if (SeekEnemyTarget* seeker = m_seekEnemyTarget.Get()) {
        seeker->SetPlayerInfo(playerId);
    }
    if (TeamDeathMatchSetDestinationTarget* steering = m_teamDeathMatchSetDestinationTarget.Get()) {
        steering->SetPlayerInfo(playerId);
    }
}

// Mirrors RemoveListeners entry for entry. A subscription added here without its counterpart there
// would go on calling this bot after it has stopped listening. A missing bus, weapon service or
// health is skipped.
void TeamDeathMatchBotPlayer::AddListeners() {
    BotPlayer::AddListeners();
    if (const std::shared_ptr<IEventBus>& bus = EventBus()) {
        bus->AddListener<GameMatchReadyEvent>(
            IEventBus::Callback<GameMatchReadyEvent>::From(this, &TeamDeathMatchBotPlayer::OnGameMatchReady));
        bus->AddListener<Characters::Attacks::Events::ProjectileFiredEvent>(
            IEventBus::Callback<Characters::Attacks::Events::ProjectileFiredEvent>::From(
                this, &TeamDeathMatchBotPlayer::OnProjectileFired));
        bus->AddListener<Characters::Attacks::Events::GrenadeThrownEvent>(
            IEventBus::Callback<Characters::Attacks::Events::GrenadeThrownEvent>::From(
                this, &TeamDeathMatchBotPlayer::OnGrenadeThrown));
    }
    if (const std::shared_ptr<Services::Weapons::WeaponService>& weapons = WeaponService()) {
        weapons->WeaponReloadStarted() +=
            IWeaponService::Callback::From(this, &TeamDeathMatchBotPlayer::OnReloadStarted);
        weapons->WeaponReloadFinished() +=
            IWeaponService::Callback::From(this, &TeamDeathMatchBotPlayer::OnReloadFinished);
        // A cancelled reload ends the back-off as a finished one does.
        weapons->WeaponReloadCancelled() +=
            IWeaponService::Callback::From(this, &TeamDeathMatchBotPlayer::OnReloadFinished);
    }
    if (Characters::Health::ICharacterHealth* health = CharacterHealth().Get()) {
        health->DamageTaken() +=
            Characters::Health::ICharacterHealth::DamageCallback::From(this, &TeamDeathMatchBotPlayer::OnDamageTaken);
    }
}

// Callbacks are rebuilt here instead of being stored, so each removal has to name the same event,
// object and method as the matching line in AddListeners.
void TeamDeathMatchBotPlayer::RemoveListeners() {
    BotPlayer::RemoveListeners();
    if (const std::shared_ptr<IEventBus>& bus = EventBus()) {
        bus->RemoveListener<GameMatchReadyEvent>(
            IEventBus::Callback<GameMatchReadyEvent>::From(this, &TeamDeathMatchBotPlayer::OnGameMatchReady));
        bus->RemoveListener<Characters::Attacks::Events::ProjectileFiredEvent>(
            IEventBus::Callback<Characters::Attacks::Events::ProjectileFiredEvent>::From(
                this, &TeamDeathMatchBotPlayer::OnProjectileFired));
        bus->RemoveListener<Characters::Attacks::Events::GrenadeThrownEvent>(
            IEventBus::Callback<Characters::Attacks::Events::GrenadeThrownEvent>::From(
                this, &TeamDeathMatchBotPlayer::OnGrenadeThrown));
    }
    if (const std::shared_ptr<Services::Weapons::WeaponService>& weapons = WeaponService()) {
        weapons->WeaponReloadStarted() -=
            IWeaponService::Callback::From(this, &TeamDeathMatchBotPlayer::OnReloadStarted);
        weapons->WeaponReloadFinished() -=
            IWeaponService::Callback::From(this, &TeamDeathMatchBotPlayer::OnReloadFinished);
        // Cancelled reloads were subscribed with OnReloadFinished, so that is the method to remove
        // here too.
        weapons->WeaponReloadCancelled() -=
            IWeaponService::Callback::From(this, &TeamDeathMatchBotPlayer::OnReloadFinished);
    }
    if (Characters::Health::ICharacterHealth* health = CharacterHealth().Get()) {
        health->DamageTaken() -=
            Characters::Health::ICharacterHealth::DamageCallback::From(this, &TeamDeathMatchBotPlayer::OnDamageTaken);
    }
}

void TeamDeathMatchBotPlayer::SwitchBotPlayerState(BotPlayerState state) {
    // Read before the base call, which changes the state. Read afterwards, it could no longer tell
    // a return from respawn from any other way into Playing.
    const BotPlayerState previous = State();
    BotPlayer::SwitchBotPlayerState(state);
    switch (state) {
        case BotPlayerState::Playing:
            // Only the end of a respawn turns the behaviours on here: Respawned to Playing starts
            // them, while the switch made by Construct leaves them alone because the bot does not
            // know its team yet.
            if (previous == BotPlayerState::Respawned) {
                SetBehavioursEnabled(true);
            }
            break;
        case BotPlayerState::WaitingToRespawn:
        case BotPlayerState::Inactive:
            SetBehavioursEnabled(false);
            if (TeamDeathMatchSetDestinationTarget* steering = m_teamDeathMatchSetDestinationTarget.Get()) {
                // SetBehavioursEnabled does not touch this flag, so it is cleared separately.
                // Otherwise a bot that died in mid-reload could come back with its steering still
                // marked as reloading.
                steering->SetReloading(false);
            }
            break;
        // The steps between death and play change nothing: what WaitingToRespawn switched off
        // stays off until Playing. They are listed without a default so that a compiler can warn
        // when a new state is not handled.
        case BotPlayerState::Unknown:
        case BotPlayerState::Respawning:
        case BotPlayerState::Respawned:
            break;
    }
}

void TeamDeathMatchBotPlayer::EnterRagdollState() {
    BotPlayer::EnterRagdollState();
    if (State() == BotPlayerState::Playing) {
        SetBehavioursEnabled(false);
    }
}

void TeamDeathMatchBotPlayer::ExitRagdollState() {
    BotPlayer::ExitRagdollState();
    // Without this test a ragdoll ending while the bot waits to respawn would set a dead bot
    // seeking again. In that case the switch to Playing turns the behaviours on later.
    if (State() == BotPlayerState::Playing) {
        SetBehavioursEnabled(true);
    }
}

// One switch for both, so that the bot does not chase without seeking or seek without moving.
// Turning off clears the seeker's targets, so turning on again begins with a fresh pick. Turning
// on only sets the seeker's flag, so a repeated call leaves its current targets as they are. Team,
// tuning and the reloading flag are not touched.
void TeamDeathMatchBotPlayer::SetBehavioursEnabled(bool enabled) {
    if (SeekEnemyTarget* seeker = m_seekEnemyTarget.Get()) {
        if (enabled) {
            seeker->StartSeeking();
        } else {
            seeker->StopSeeking();
        }
    }
    if (TeamDeathMatchSetDestinationTarget* steering = m_teamDeathMatchSetDestinationTarget.Get()) {
        steering->SetDestinationEnabled(enabled);
    }
}

void TeamDeathMatchBotPlayer::OnGameMatchReady(GameMatchReadyEvent /*event*/) {
    // A team id of -1 means none has been assigned. Once one is set the lookup is skipped, and a
    // further match-ready event only switches the behaviours on.
    if (TeamId() == -1 && m_teamGameModePlayersService) {
        const auto& teams = m_teamGameModePlayersService->PlayerTeamIds();
        const auto team = teams.find(PlayerId());
        if (team != teams.end()) {
            // The id is handed out before the behaviours are enabled below. The seeker picks its
            // random enemy from every team but its own, so with the default -1 it would not leave
            // out its teammates.
            SetTeamId(team->second);
            if (SeekEnemyTarget* seeker = m_seekEnemyTarget.Get()) {
                seeker->SetTeamId(team->second);
            }
            if (TeamDeathMatchSetDestinationTarget* steering = m_teamDeathMatchSetDestinationTarget.Get()) {
                steering->SetTeamId(team->second);
            }
        } else {
            GRVNLogger::LogError("[TeamDeathMatchBotPlayer] OnGameMatchReady: the player " + PlayerId() +
                                 " has no team");
        }
    }
    SetBehavioursEnabled(true);
}

// Shared by heard shots and hits taken, so both react to the same set of shooters. The bot's own
// state is tested first and the shooter is looked up last, since the lookup dereferences the
// players service. A bot without a health component answers nobody.
bool TeamDeathMatchBotPlayer::AnswersShooter(const ShooterInformation& shooterInformation) const {
    const Characters::Health::ICharacterHealth* health = CharacterHealth().Get();
    // Until the bot knows its team it cannot tell a teammate's shot from an enemy's.
    if (health == nullptr || health->IsDead() || TeamId() == -1 || !m_teamGameModePlayersService) {
        return false;
    }
    return Characters::BotPlayer::TeamBotsBehaviour::IsAliveEnemyShooter(*m_teamGameModePlayersService,
                                                                         shooterInformation, TeamId());
}

void TeamDeathMatchBotPlayer::OnProjectileFired(Characters::Attacks::Events::ProjectileFiredEvent event) {
    // Distance is not tested here: an enemy's shot is passed on from anywhere, and the seeker
    // compares its position with the shot detection distance.
    if (!AnswersShooter(event.shooterInformation)) {
        return;
    }
    if (SeekEnemyTarget* seeker = m_seekEnemyTarget.Get()) {
        seeker->CheckProjectileFired(event.position, event.shooterInformation);
    }
}

// AnswersShooter is not asked, so a teammate's grenade reaches the steering as well as an enemy's.
// The event is this method's own copy, which is why the projectile can be moved out of it.
void TeamDeathMatchBotPlayer::OnGrenadeThrown(Characters::Attacks::Events::GrenadeThrownEvent event) {
    if (TeamDeathMatchSetDestinationTarget* steering = m_teamDeathMatchSetDestinationTarget.Get()) {
        steering->CheckGrenadeThrown(std::move(event.rangedProjectile));
    }
}

void TeamDeathMatchBotPlayer::OnReloadStarted() {
    if (TeamDeathMatchSetDestinationTarget* steering = m_teamDeathMatchSetDestinationTarget.Get()) {
        steering->SetReloading(true);
    }
}

// Runs for finished and cancelled reloads alike.
void TeamDeathMatchBotPlayer::OnReloadFinished() {
    if (TeamDeathMatchSetDestinationTarget* steering = m_teamDeathMatchSetDestinationTarget.Get()) {
        steering->SetReloading(false);
    }
}

void TeamDeathMatchBotPlayer::OnDamageTaken(float /*damage*/, const ShooterInformation& shooterInformation) {
    // The enemy test comes first and a rejected hit returns before anything is stored, so a
    // teammate's bullet cannot replace the remembered shot. With an offset of 2, once information
    // from frame 100 is stored, the same shooter's hit from frame 101 is dropped and one from
    // frame 103 counts as a new shot.
    if (!AnswersShooter(shooterInformation) ||
        shooterInformation.IsSimilarShooterInformation(m_lastDamagingShooterInformation, ALLOWED_FRAME_COUNT_OFFSET)) {
        return;
    }
    // Stored for accepted hits only, so the window is measured from the first hit of a shot and
    // does not slide. After frames 100 and 101, a hit from frame 103 is compared with 100 and
    // accepted; storing the dropped 101 would have swallowed it.
    m_lastDamagingShooterInformation = shooterInformation;
    // The seeker is told first, so the damaging target that the steering can read through
    // ITargetStatus already takes this hit into account.
    if (SeekEnemyTarget* seeker = m_seekEnemyTarget.Get()) {
        seeker->ReceivingDamage(shooterInformation);
    }
    if (TeamDeathMatchSetDestinationTarget* steering = m_teamDeathMatchSetDestinationTarget.Get()) {
        steering->ReceivingDamage(shooterInformation);
    }
}

}  // namespace GRVN::Game::GameModes::TeamDeathMatch::Bots
