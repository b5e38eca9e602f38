/*
 * Drives the local player from set-up to despawn, turning stick input into movement, rotation and
 * shots, and passing health, money, weapon and match changes on to the HUD, the canvas and the
 * event bus. Construct stores the services and ends in Setup, which builds the player's own
 * services, hands them to the components on the object and then subscribes the listeners. In a
 * frame, Update lets one of two control schemes fill m_movementInput and m_desiredRotation, and
 * UpdatePosition applies them unless a dodge is sliding the body. Death, respawn and the match's
 * close switch colliders and aim, guarded by m_lifeGeneration and m_matchClosed. OnDestroy
 * unsubscribes before it disposes the services.
 */
#include "Game/Characters/Main/LocalCharacterControls.h"

#include <cmath>
#include <string>

#include "Game/Characters/Aim/DitherMask.h"
#include "Game/Characters/Aim/PeekOutDetector.h"
#include "Game/Characters/Aim/PlayerAim.h"
#include "Game/Characters/Animations/Dodge/CharacterDodgeService.h"
#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Animations/MovementType.h"
#include "Game/Characters/Attacks/Grenades/CharacterGrenadeService.h"
#include "Game/Characters/Attacks/IRangedAttack.h"
#include "Game/Characters/Attacks/IWeaponChooser.h"
#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/Crates/CrateCollector.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/InputHandler/IInputControlModeService.h"
#include "Game/Characters/Main/Data/MainCharacterConstants.h"
#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "Game/Characters/Main/Events/MainCharacterRespawnedEvent.h"
#include "Game/Characters/Main/Events/MainCharacterSpawnedEvent.h"
#include "Game/Characters/Money/CharacterLevelProgression.h"
#include "Game/Characters/Money/GatheringMoney.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/MoneyLostOnDeath.h"
#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"
#include "Game/Characters/Targets/ITargetsProvider.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "Game/Crates/ICrateSpawner.h"
#include "Game/Scene/Events/PlayerDespawnedEvent.h"
#include "Game/Scene/Events/SetCameraFollowAndLookAtEvent.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/UI/HUD/IAutoShootHUD.h"
#include "Game/UI/HUD/IChasingMoneyHUD.h"
#include "Game/UI/HUD/IDamageHUD.h"
#include "Game/UI/HUD/IGameHUD.h"
#include "Game/UI/HUD/MovementJoystick.h"
#include "Game/UI/HUD/QuorvelAimingJoystick.h"
#include "Game/UI/HUD/StormglintAimingJoystick.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Analytics/Events/CarHitEvent.h"
#include "Services/Analytics/Events/DodgeAppliedEvent.h"
#include "Services/Analytics/Events/WeaponSwitchedEvent.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "Services/GameModes/Common/Events/CharacterMoneyUpdatedEvent.h"
#include "Services/GameModes/Common/Events/CloseMatchEvent.h"
#include "Services/GameModes/Common/Events/PlayerLevelUpEvent.h"
#include "Services/GameModes/Common/Events/PlayerLevelUpVisualEvent.h"
#include "Services/GameModes/Common/ICharactersSpawner.h"
#include "Services/GameModes/GameModeProviderService.h"
#include "Services/MatchPlayerProgression/ChasingMoneyMatchPlayerProgressionService.h"
#include "Services/MatchPlayerProgression/MatchPlayerProgressionService.h"
#include "Services/Money/MoneyService.h"
#include "Services/Vibrations/IVibrationService.h"
#include "Services/Weapons/Data/WeaponData.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Services/Weapons/MainPlayerWeaponService.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace GRVN::Game::Characters::Main {

namespace {

using Aim::PeekOutDirection;
using Animations::MovementType;
using Game::UI::HUD::AutoShootState;
using CloseMatchEvent = Services::GameModes::Common::Events::CloseMatchEvent;
using RespawnedEvent = Events::MainCharacterRespawnedEvent;

const std::string PLAYER_ID{Main::Data::MainCharacterConstants::CharacterId};

glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    // A vector too short to have a direction gives zero instead of a division by almost nothing;
    // DodgeSlide accepts a zero direction.
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// The camera's turn about the vertical axis, in degrees; a camera looking straight down takes
// the heading of its up vector.
float CameraYaw(const engine::Transform& camera) {
    glm::vec3 heading = camera.Forward();
    heading.y = 0.0f;
    if (glm::length(heading) <= 1e-5f) {
        heading = camera.Up();
        heading.y = 0.0f;
    }
    if (glm::length(heading) <= 1e-5f) {
        return 0.0f;
    }
    // Measured from +Z toward +X, hence x before z: a heading of (0, 0, 1) gives 0 degrees and (1,
    // 0, 0) gives 90.
    return glm::degrees(std::atan2(heading.x, heading.z));
}

}  // namespace

LocalCharacterControls::LocalCharacterControls() = default;
LocalCharacterControls::~LocalCharacterControls() = default;

void LocalCharacterControls::Construct(
    std::shared_ptr<Services::Configs::Config> config, std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
    std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
    engine::Ref<Scene::IGameSceneProviders> gameSceneProviders, std::shared_ptr<Game::UI::HUD::IGameHUD> gameHUD,
    engine::Ref<Money::IMoneyPoolSpawner> moneyPoolSpawner,
    std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
    std::shared_ptr<Services::GameModes::Common::ICharactersSpawner> charactersSpawner,
    std::shared_ptr<Game::Crates::ICrateSpawner> crateSpawner,
    engine::di::Optional<Services::Vibrations::IVibrationService> vibrationService,
    std::shared_ptr<Attacks::Projectiles::IProjectilesViewLoader> projectilesViewLoader,
    engine::di::Optional<Services::Assets::IAssetReferenceService> assetReferenceService,
    std::shared_ptr<Targets::ITargetsProvider> targetsProvider,
    std::shared_ptr<InputHandler::IInputControlModeService> inputControlModeService,
    std::shared_ptr<Services::Weapons::IWeaponsConfigService> weaponsConfigService,
    std::shared_ptr<Services::GameModes::GameModeProviderService> gameModeProviderService,
    engine::di::Optional<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> chasingMoneyConfigService,
    engine::di::OptionalRef<Game::UI::HUD::IChasingMoneyHUD> chasingMoneyHUD) {
    m_config = std::move(config);
    m_camerasProvider = std::move(camerasProvider);
    m_eventBus = std::move(eventBus);
    m_gameSceneProviders = std::move(gameSceneProviders);
    m_gameHUD = std::move(gameHUD);
    // The money components keep the scene's spawner as a shared handle onto the component.
    m_moneyPoolSpawner =
        std::shared_ptr<Money::IMoneyPoolSpawner>(moneyPoolSpawner.Weak().lock(), moneyPoolSpawner.Get());
    m_poolFactory = std::move(poolFactory);
    m_charactersSpawner = std::move(charactersSpawner);
    m_crateSpawner = std::move(crateSpawner);
    m_vibrationService = std::move(vibrationService);
    m_projectilesViewLoader = std::move(projectilesViewLoader);
    m_assetReferenceService = std::move(assetReferenceService);
    m_targetsProvider = std::move(targetsProvider);
    m_inputControlModeService = std::move(inputControlModeService);
    m_weaponsConfigService = std::move(weaponsConfigService);
    m_gameModeProviderService = std::move(gameModeProviderService);
    m_chasingMoneyConfigService = std::move(chasingMoneyConfigService);
    m_chasingMoneyHUD = std::move(chasingMoneyHUD);
    // Last, because Setup reads the members stored above.
    Setup();
}

// Builds and connects everything the player needs. The order matters: services first, then the
// components that take them, then the listeners, and last the calls and events whose effects those
// listeners or other systems are to see.
void LocalCharacterControls::Setup() {
    engine::GameObject& root = GetGameObject();
    // Each of these four handles may stay empty when the object lacks the component; the calls
    // made through them here test for that first.
    m_characterHealth = root.GetComponent<Health::ICharacterHealth>();
    m_weaponChooser = root.GetComponent<Attacks::IWeaponChooser>();
    m_rangedAttack = root.GetComponent<Attacks::IRangedAttack>();
    m_characterAnimation = root.GetComponent<Animations::ICharacterAnimation>();
    const auto& settings = m_config->Settings();

    m_moneyService = std::make_shared<Services::Money::MoneyService>();
    // Made before the weapon service, which takes it as an argument.
    m_characterGrenadeService = std::make_shared<Attacks::Grenades::CharacterGrenadeService>(GetTime());
    m_characterGrenadeService->Initialize();
    m_weaponService = std::make_shared<Services::Weapons::MainPlayerWeaponService>(GetTime(), m_weaponsConfigService,
                                                                                   m_characterGrenadeService, m_config);
    m_weaponService->Initialize();
    m_characterDodgeService = std::make_shared<Animations::Dodge::CharacterDodgeService>(GetTime());
    m_characterDodgeService->Initialize();

    // The HUD receives the three services after their Initialize calls.
    m_gameHUD->Setup(m_weaponService, m_characterDodgeService, m_characterGrenadeService);

    // Chooses where the level stats come from. Both branches fill the same two provider members,
    // so health, speed and dodge code need not know the mode. The chasing-money pointer stays null
    // in the other branch, and Update, ManageListeners and OnDestroy use that as their test.
    if (m_gameModeProviderService->GameType() == Services::GameModes::GameType::ChasingMoney &&
        m_chasingMoneyConfigService) {
        m_chasingMoneyMatchPlayerProgressionService =
            std::make_shared<Services::MatchPlayerProgression::ChasingMoneyMatchPlayerProgressionService>(
                m_moneyService, m_weaponService);
        // Configured before the level is read from it and before it serves as the stats provider.
        m_chasingMoneyMatchPlayerProgressionService->Configure(
            m_chasingMoneyConfigService->CurrentMatch().MoneyProgressionLevels,
            m_chasingMoneyConfigService->MatchProgressionInfo());
        m_playerLevelStatsProvider = m_chasingMoneyMatchPlayerProgressionService;
        m_currentWeaponLevelStatsProvider = m_chasingMoneyMatchPlayerProgressionService;
        if (UI::CharacterCanvas* canvas = m_parts.characterCanvas.Get()) {
            // The index counts from 0 and the canvas from 1: index 0 is shown as level 1.
            canvas->SetPlayerLevel(m_chasingMoneyMatchPlayerProgressionService->CurrentLevelIndex() + 1);
        }
    } else {
        m_matchPlayerProgressionService =
            std::make_shared<Services::MatchPlayerProgression::MatchPlayerProgressionService>(
                m_config, m_weaponsConfigService, m_weaponService);
        m_playerLevelStatsProvider = m_matchPlayerProgressionService;
        m_currentWeaponLevelStatsProvider = m_matchPlayerProgressionService;
    }

    const engine::Ref<engine::render::Camera> mainCamera = m_camerasProvider->MainCamera();
    if (Aim::DitherMask* ditherMask = m_parts.ditherMask.Get()) {
        ditherMask->SetMainCamera(mainCamera);
    }
    if (UI::CharacterCanvas* canvas = m_parts.characterCanvas.Get()) {
        canvas->Init(true, mainCamera, m_weaponService, m_poolFactory);
        canvas->SetPlayerName(PLAYER_NAME);
    }
    if (Attacks::IRangedAttack* attack = m_rangedAttack.Get()) {
        attack->Init(m_eventBus, m_poolFactory, m_camerasProvider, m_weaponService, m_projectilesViewLoader,
                     m_vibrationService, settings.hapticShooting);
    }
    if (Attacks::IWeaponChooser* chooser = m_weaponChooser.Get()) {
        chooser->Init(m_weaponService, m_characterAnimation, m_rangedAttack, m_characterGrenadeService);
    }
    if (Aim::PlayerAim* aim = m_parts.playerAim.Get()) {
        aim->Init(m_rangedAttack, settings.playerAimingAngleToAutoshoot, m_gameHUD->AutoShootHUD(), m_weaponService);
    }
    if (Animations::ICharacterAnimation* animation = m_characterAnimation.Get()) {
        // Without scene providers the animation gets an empty effects transform.
        const Scene::IGameSceneProviders* providers = m_gameSceneProviders.Get();
        animation->Init(m_eventBus, providers ? providers->Effects() : engine::TransformRef(), root.Name());
    }
    if (Money::GatheringMoney* gathering = m_parts.gatheringMoney.Get()) {
        gathering->Init(m_moneyPoolSpawner, m_characterHealth, m_moneyService);
    }
    m_crateCollector = std::make_unique<Crates::CrateCollector>(m_crateSpawner, settings.crateCollectDistance);
    m_crateCollector->SetupMedkits(m_characterHealth);
    m_crateCollector->SetupWeapons(m_weaponService, m_characterGrenadeService, m_eventBus);
    m_crateCollector->SetIsMainCharacter();
    if (Money::SpawnsMoneyOnDeath* spawns = m_parts.spawnsMoneyOnDeath.Get()) {
        // Both live on this object, so the amount function never outlives the controls.
        spawns->Init(m_moneyPoolSpawner, m_characterHealth, m_camerasProvider,
                     [this] { return GetMoneyToSpawnOnDeath(); });
    }
    // Needs the provider chosen above, so it cannot move before the progression branch.
    m_characterDodgeService->Setup(m_playerLevelStatsProvider->PlayerDodgeCooldown());
    // The mode service raises its event only for a change, so the mode already in force is applied
    // by hand.
    SetControlMode(m_inputControlModeService->CurrentMode());
    // Must be set before ManageListeners, which returns at once while it is false.
    m_setUp = true;
    ManageListeners(true);
    if (Health::ICharacterHealth* health = m_characterHealth.Get()) {
        health->SetAssetReferenceService(m_assetReferenceService);
        // Comes after the listeners were added: the ValueSet it raises reaches OnHealthValueSet
        // and fills the health bar.
        health->Setup(static_cast<float>(m_playerLevelStatsProvider->PlayersHealth()));
    }
    // Shows the starting amount, for which no change notification has arrived.
    UpdateMoneyAmount();

    const engine::TransformRef self(&GetTransform());
    SendCameraTarget(self);
    Events::MainCharacterSpawnedEvent spawned;
    spawned.mainCharacterTransform = self;
    // Sent at the end, so a receiver that reaches back to the player finds it fully connected.
    m_eventBus->Send(spawned);
}

// Adds or removes the player's subscriptions with one shared body, so the two lists cannot drift
// apart. A new subscription belongs here rather than in Setup.
void LocalCharacterControls::ManageListeners(bool add) {
    // Repeating the same request does nothing, which prevents double subscriptions, and before
    // Setup there are no services to subscribe to.
    if (add == m_listenersAdded || !m_setUp) {
        return;
    }
    m_listenersAdded = add;
    // Removal builds a new delegate from the same object and method and relies on it matching the
    // one that was added.
    auto apply = [add](auto notification, auto delegate) {
        if (add) {
            notification.Add(delegate);
        } else {
            notification.Remove(delegate);
        }
    };
    apply(m_moneyService->MoneyChanged(), engine::MakeDelegate(this, &LocalCharacterControls::OnMoneyChanged));
    // The handle is resolved again on removal: if the health component has already gone, its
    // notifications are skipped.
    if (Health::ICharacterHealth* health = m_characterHealth.Get()) {
        apply(health->ValueSet(), engine::MakeDelegate(this, &LocalCharacterControls::OnHealthValueSet));
        apply(health->DamageTaken(), engine::MakeDelegate(this, &LocalCharacterControls::OnDamageTaken));
        apply(health->Died(), engine::MakeDelegate(this, &LocalCharacterControls::OnDied));
    }
    apply(m_weaponService->WeaponReloadStarted(),
          engine::MakeDelegate(this, &LocalCharacterControls::OnWeaponReloadStarted));
    apply(m_weaponService->WeaponReloadFinished(),
          engine::MakeDelegate(this, &LocalCharacterControls::OnWeaponReloadFinished));
    apply(m_weaponService->WeaponReloadCancelled(),
          engine::MakeDelegate(this, &LocalCharacterControls::OnWeaponReloadCancelled));
    apply(m_weaponService->WeaponSwitched(), engine::MakeDelegate(this, &LocalCharacterControls::OnWeaponSwitched));
    apply(m_characterDodgeService->DodgeApplied(), engine::MakeDelegate(this, &LocalCharacterControls::OnDodgeApplied));
    apply(m_characterGrenadeService->ThrowingStarted(),
          engine::MakeDelegate(this, &LocalCharacterControls::OnGrenadeThrowingStarted));
    apply(m_characterGrenadeService->ThrowingFinished(),
          engine::MakeDelegate(this, &LocalCharacterControls::OnGrenadeThrowingFinished));
    apply(m_characterGrenadeService->Thrown(), engine::MakeDelegate(this, &LocalCharacterControls::OnGrenadeThrown));
    if (Aim::PeekOutDetector* detector = m_parts.peekOutDetector.Get()) {
        apply(detector->PeekOutDirectionChanged(),
              engine::MakeDelegate(this, &LocalCharacterControls::OnPeekOutDirectionChanged));
    }
    const auto closeMatch = QModules::EventsManager::IEventBus::Callback<CloseMatchEvent>::From(
        this, &LocalCharacterControls::OnCloseMatchEvent);
    const auto respawned = QModules::EventsManager::IEventBus::Callback<RespawnedEvent>::From(
        this, &LocalCharacterControls::OnMainCharacterRespawned);
    if (add) {
        m_eventBus->AddListener<CloseMatchEvent>(closeMatch);
        m_eventBus->AddListener<RespawnedEvent>(respawned);
    } else {
        m_eventBus->RemoveListener<CloseMatchEvent>(closeMatch);
        m_eventBus->RemoveListener<RespawnedEvent>(respawned);
    }
    apply(m_gameHUD->AutoShootHUD()->AutoShootChanged(),
          engine::MakeDelegate(this, &LocalCharacterControls::OnAutoShootChanged));
    apply(m_inputControlModeService->OnModeChanged(),
          engine::MakeDelegate(this, &LocalCharacterControls::SetControlMode));
    // The level notification exists only in the chasing-money mode; elsewhere the pointer is null.
    if (m_chasingMoneyMatchPlayerProgressionService) {
        apply(m_chasingMoneyMatchPlayerProgressionService->LevelIncreased(),
              engine::MakeDelegate(this, &LocalCharacterControls::OnLevelIncreased));
    }
}

// Makes one transform both the point to follow and the point to look at. It is the body normally
// and the ragdoll follower during a knock.
void LocalCharacterControls::SendCameraTarget(const engine::TransformRef& target) {
    Scene::Events::SetCameraFollowAndLookAtEvent event;
    event.followTransform = target;
    event.lookAtTransform = target;
    m_eventBus->Send(event);
}

bool LocalCharacterControls::IsAlive() const {
    // A missing health component counts as not alive, which also stops input and crate collecting.
    const Health::ICharacterHealth* health = m_characterHealth.Get();
    return health && !health->IsDead();
}

// Input comes first, crates next and movement last, so the body moves this frame with the input
// read this frame.
void LocalCharacterControls::Update() {
    if (!m_setUp) {
        return;
    }
    // A running dodge reads no sticks, so m_movementInput and m_desiredRotation keep their values
    // until the slide is over.
    if (!m_dodge.resolving && IsAlive()) {
        switch (m_inputControlModeService->CurrentMode()) {
            case InputHandler::InputControlMode::Stormglint:
                UpdateInputStormglint();
                break;
            case InputHandler::InputControlMode::Quorvel:
                UpdateInputQuorvel();
                break;
        }
    }
    // IsAlive is asked again because the input step may have changed it, and the handler's
    // ExecuteUpdate runs only for a living player. Its result decides whether crates are checked.
    if (IsAlive() && UpdateExecutionHandler()->ExecuteUpdate()) {
        // The weapon table of the current player level, or null outside the chasing-money mode. It
        // points into the progression service and is used only for this call.
        const Crates::CrateCollector::WeaponLevelTable* table =
            m_chasingMoneyMatchPlayerProgressionService
                ? &m_chasingMoneyMatchPlayerProgressionService->CurrentPlayerLevelInfo().WeaponLevelInfo
                : nullptr;
        m_crateCollector->CheckCrates(GetTransform(), table);
    }
    // Outside the input test, because a dodge moves the body here while the sticks are ignored.
    UpdatePosition();
}

// Turns the stick's two axes into a vector on the ground: stick x stays x and stick y becomes z.
// The result is not yet in world space; the two schemes rotate it differently.
void LocalCharacterControls::ReadMovementStick() {
    m_movementInput = glm::vec3(0.0f);
    const glm::vec2 direction = m_gameHUD->MovementJoystick()->Direction();
    // Below the threshold the input stays zero, so a thumb resting near the centre does not make
    // the player creep.
    if (glm::length(direction) > MOVEMENT_JOYSTICK_MAGNITUDE_THRESHOLD) {
        m_movementInput = glm::vec3(direction.x, 0.0f, direction.y);
    }
    // Caps the length at 1 without stretching shorter input: (1, 1), of length 1.41, becomes about
    // (0.71, 0.71), while (0.5, 0) stays a half-speed walk.
    if (glm::length(m_movementInput) > 1.0f) {
        m_movementInput = glm::normalize(m_movementInput);
    }
}

void LocalCharacterControls::Attack() {
    if (Attacks::IRangedAttack* attack = m_rangedAttack.Get()) {
        // Not awaited: the attack keeps its own fire interval.
        engine::Task<bool> shot = attack->TryToPerformAttack(Characters::Data::CharacterType::Player, PLAYER_ID);
    }
}

void LocalCharacterControls::Burst() {
    if (Aim::PlayerAim* aim = m_parts.playerAim.Get()) {
        // Aiming is switched off before the burst is started; the next significant drag turns it
        // on again.
        aim->SetIsAiming(false);
    }
    if (Attacks::IRangedAttack* attack = m_rangedAttack.Get()) {
        engine::Task<> burst = attack->TryToPerformQuorvelBurst(Characters::Data::CharacterType::Player, PLAYER_ID);
    }
}

// One frame of the scheme in which movement follows the camera and the aiming stick gives a
// direction in the world. A tap, a released shot, a drag, a running burst and autoshoot are
// reduced to one shot decision, which is carried out after the rotation has been settled.
void LocalCharacterControls::UpdateInputQuorvel() {
    Game::UI::HUD::QuorvelAimingJoystick& stick = *m_gameHUD->QuorvelAimingJoystick();
    Aim::PlayerAim* aim = m_parts.playerAim.Get();
    ReadMovementStick();
    if (const engine::render::Camera* camera = m_camerasProvider->MainCamera().Get()) {
        // Makes stick up mean away from the camera: with a camera yaw of 90 degrees, (0, 0, 1)
        // becomes (1, 0, 0).
        m_movementInput = engine::math::YawRotation(CameraYaw(camera->GetTransform())) * m_movementInput;
    }

    bool flag = false;
    // A tap turns the player to the closest target and fires.
    if (stick.HasScheduledButtonPressed()) {
        // Reset as soon as it is seen, so one tap is handled in one frame only.
        stick.ResetScheduledButtonPressed();
        Targets::TargetFilterOptions filter;
        filter.MaxDistance = TAP_TARGET_MAX_DISTANCE;
        // Own team and own id are left out, so the search cannot return the player.
        filter.ExcludeTeamId = PLAYER_TEAM_ID;
        filter.ExcludePlayerId = PLAYER_ID;
        const engine::Ref<engine::GameObject> target =
            m_targetsProvider->GetClosestTarget(GetTransform().Position(), filter);
        if (const engine::GameObject* found = target.Get()) {
            glm::vec3 offset = found->GetTransform().Position() - GetTransform().Position();
            offset.y = 0.0f;
            // A target on the same spot, less than 0.00001 units away on the ground, has no
            // direction to look along; the old rotation stays.
            if (glm::dot(offset, offset) >= 1e-10f) {
                m_desiredRotation = engine::math::LookRotation(offset);
                // Turned now rather than in UpdatePosition, which runs after the shot. If the
                // player is walking, the branch below may replace m_desiredRotation, and the body
                // then turns back at the end of this frame.
                GetTransform().SetRotation(m_desiredRotation);
            }
        }
        // Set even when no target was found: the tap then fires in the current direction.
        flag = true;
    }

    const bool burstMode = stick.IsQuorvelFireMode();
    enum class Shot { None, Attack, Burst } shot = Shot::None;
    // A scheduled shot goes before drag and autoshoot and leaves m_desiredRotation as it stands,
    // so it goes where the last aim pointed.
    if (stick.HasScheduledFire()) {
        stick.ResetScheduledFire();
        // The fire mode decides what the scheduled shot is, a burst or a single attack.
        shot = burstMode ? Shot::Burst : Shot::Attack;
    } else {
        if (stick.HasSignificantDelta()) {
            // Only the angle of this direction counts for the turn below: (1, 0) gives a yaw of 0
            // and (0, 1) gives -90 degrees.
            const glm::vec2 d = stick.GetAimingDirection();
            // Outside burst mode, dragging fires continuously, except while a grenade is being
            // thrown. In burst mode a drag only aims.
            if (!burstMode) {
                flag = flag || !m_characterGrenadeService->IsThrowing();
            }
            // A drag to the right faces the world's forward; the camera's yaw is not applied.
            m_desiredRotation = engine::math::YawRotation(-glm::degrees(std::atan2(d.y, d.x)));
            if (aim) {
                aim->SetIsAiming(true);
            }
            stick.TriggerAiming();
        } else if (m_rangedAttack && m_rangedAttack->IsShootingBurst()) {
            // A running burst keeps the body on its own heading, so walking does not swing it
            // round between shots.
            m_desiredRotation = m_rangedAttack->BurstRotation();
        } else {
            if (aim) {
                aim->SetIsAiming(false);
            }
            // Without aim or burst the player faces where it walks; standing still keeps the last
            // rotation, since zero input has no direction.
            if (glm::length(m_movementInput) > 0.01f) {
                m_desiredRotation = engine::math::LookRotation(m_movementInput);
            }
        }
        if (burstMode) {
            // In burst mode only a tap can have set the flag at this point; autoshoot is not
            // consulted.
            shot = flag ? Shot::Burst : Shot::None;
        } else {
            // The condition is the whole expression before the question mark: a tap or drag, or
            // else the aim's autoshoot trigger.
            shot = flag || (aim && aim->IsAutoshootTriggered()) ? Shot::Attack : Shot::None;
        }
    }

    if (shot == Shot::Burst) {
        Burst();
    } else if (shot == Shot::Attack) {
        Attack();
    }
    const bool fired = shot != Shot::None;
    if (aim) {
        aim->SetFireTriggered(fired);
    }
    // Passes the stored peek-out direction back, so here only the firing state can cause a change.
    UpdateMovementType(m_peekOutDirection, fired);
}

// Says whether the player may fire by hand. It gates the stick's shots and decides whether the
// fire hint returns after a grenade.
bool LocalCharacterControls::IsManualShootingAllowed() const {
    const AutoShootState state = m_gameHUD->AutoShootHUD()->AutoShootState();
    return state == AutoShootState::OnlyManualShoot || state == AutoShootState::ManualAndAutoShoot;
}

// One frame of the scheme in which movement is relative to the body and the aiming stick turns the
// body by increments. Manual fire and autoshoot are tested one after the other and share one
// active flag for the HUD and the animation.
void LocalCharacterControls::UpdateInputStormglint() {
    Game::UI::HUD::StormglintAimingJoystick& stick = *m_gameHUD->StormglintAimingJoystick();
    const auto& settings = m_config->Settings();
    ReadMovementStick();
    // The speed factors apply while z still means forward and x sideways, so this must come before
    // the rotation below. A z of 0 takes the backward factor and stays 0.
    m_movementInput.z *=
        m_movementInput.z > 0.0f ? settings.playerForwardSpeedMultiplier : settings.playerBackwardSpeedMultiplier;
    m_movementInput.x *= settings.playerSideSpeedMultiplier;
    // From body space to world space: forward on the stick walks where the body faces.
    m_movementInput = GetTransform().Rotation() * m_movementInput;

    bool active = false;
    glm::vec2 b(0.0f);
    if (stick.HasSignificantDelta()) {
        b = stick.NormalizedDelta();
        // Manual fire needs a permitting autoshoot setting, a drag past a vertical threshold and
        // no grenade in hand. Turning below works without them.
        if (IsManualShootingAllowed() && stick.IsAnyVerticalThresholdReached() &&
            !m_characterGrenadeService->IsThrowing()) {
            Attack();
            active = true;
        }
        // Turns by the change since the last frame, not by the position, so a stick held still
        // does not keep turning. With a maximum angle of 90 and a modifier of 1, moving from 0.2
        // to 0.5 adds 27 degrees.
        const float increment = (b.x - m_lastAimingJoystickDelta.x) * stick.MaxAngle() * stick.GetAimingModifier();
        m_desiredRotation = engine::math::YawRotation(increment) * m_desiredRotation;
    }
    // Without a significant drag this stores zero, so the next drag is measured from the centre
    // and not from where the last one ended.
    m_lastAimingJoystickDelta = b;

    Aim::PlayerAim* aim = m_parts.playerAim.Get();
    if (aim && aim->IsAutoshootTriggered()) {
        // May be the second call in this frame, after a manual shot; the attack's own fire
        // interval decides what comes of it.
        Attack();
        active = true;
    }
    if (aim) {
        aim->SetFireTriggered(active);
    }
    stick.SetFireAreaActive(active);
    if (Animations::ICharacterAnimation* animation = m_characterAnimation.Get()) {
        // Refreshed here in each frame of this scheme, unlike the other scheme, which sets it once
        // in SetControlMode.
        animation->SetTryingToShoot(active, true);
    }
    UpdateMovementType(m_peekOutDirection, active);
}

// Shows the HUD parts of the given scheme and sets its resting aim state. It serves both as the
// listener for mode changes and as a direct call from Setup.
void LocalCharacterControls::SetControlMode(InputHandler::InputControlMode mode) {
    Aim::PlayerAim* aim = m_parts.playerAim.Get();
    switch (mode) {
        case InputHandler::InputControlMode::Stormglint:
            m_gameHUD->MovementJoystick()->SetVisible(true);
            m_gameHUD->QuorvelAimingJoystick()->SetVisible(false);
            m_gameHUD->StormglintAimingJoystick()->SetVisible(true);
            m_gameHUD->AutoShootHUD()->SetVisible(true);
            if (aim) {
                // This scheme aims without pause, whereas the other one aims only during a drag.
                aim->SetIsAiming(true);
            }
            break;
        case InputHandler::InputControlMode::Quorvel:
            m_gameHUD->MovementJoystick()->SetVisible(true);
            m_gameHUD->QuorvelAimingJoystick()->SetVisible(true);
            m_gameHUD->StormglintAimingJoystick()->SetVisible(false);
            m_gameHUD->AutoShootHUD()->SetVisible(false);
            if (aim) {
                aim->SetIsAiming(false);
            }
            if (Animations::ICharacterAnimation* animation = m_characterAnimation.Get()) {
                // UpdateInputQuorvel does not touch this state, so it is set here for as long as
                // the scheme lasts, replacing what the other scheme wrote last.
                animation->SetTryingToShoot(true, true);
            }
            break;
    }
}

// Translates peek-out direction and firing into a movement animation and the aim's visibility.
// Input code calls it with a new firing state and the detector's listener with a new direction.
void LocalCharacterControls::UpdateMovementType(PeekOutDirection peekOutDirection, bool isFiring) {
    // Acts only on a change. A per-frame call with the same values therefore does not undo a
    // ShowAim(false) made by a reload, a grenade or a death.
    if (peekOutDirection == m_peekOutDirection && isFiring == m_isFiring) {
        return;
    }
    m_peekOutDirection = peekOutDirection;
    m_isFiring = isFiring;
    bool showAim = true;
    MovementType movementType = MovementType::Base;
    switch (peekOutDirection) {
        case PeekOutDirection::None:
            break;
        case PeekOutDirection::Left:
            movementType = MovementType::PeekOutLeft;
            break;
        case PeekOutDirection::Right:
            movementType = MovementType::PeekOutRight;
            break;
        case PeekOutDirection::Cover:
            // Behind cover the player crouches with the aim hidden, and stands up with the aim
            // shown while firing.
            showAim = isFiring;
            movementType = isFiring ? MovementType::Base : MovementType::Crouch;
            break;
    }
    ShowAim(showAim);
    if (Animations::ICharacterAnimation* animation = m_characterAnimation.Get()) {
        animation->SetMovementType(movementType);
    }
}

// Keeps no count of requests, so the latest call wins. A reload, a grenade, cover, death and the
// match's close all come through here, and their order decides what is seen.
void LocalCharacterControls::ShowAim(bool show) {
    if (Aim::PlayerAim* aim = m_parts.playerAim.Get()) {
        aim->SetActive(show);
    }
}

void LocalCharacterControls::UpdatePosition() {
    engine::physics::CharacterController* controller = m_parts.characterController.Get();
    // With the controller disabled by death, a knock or the match's close, the body is neither
    // moved nor turned here.
    if (!controller || !controller->IsEnabled()) {
        return;
    }
    // Speeds are in units per second: the simple move spreads them over the frame.
    if (!m_dodge.resolving) {
        // An input of length 0.5 at a running speed of 6 walks at 3 units per second.
        controller->SimpleMove(m_movementInput * m_playerLevelStatsProvider->PlayerRunningSpeed());
        GetTransform().SetRotation(m_desiredRotation);
        return;
    }
    // Step clears the resolving flag in the frame that ends the slide, so the sticks are read
    // again from the next Update. The body's rotation is left alone during the slide.
    if (m_dodge.Step(GetTransform().Position())) {
        controller->SimpleMove(m_dodge.direction * m_config->Settings().playerDodgeSpeed);
    }
}

void LocalCharacterControls::OnDodgeApplied() {
    const auto& settings = m_config->Settings();
    // The movement input is already in world space. It gives the direction when there is any, and
    // a standing player dodges straight ahead.
    const glm::vec3 direction =
        Normalized(glm::length(m_movementInput) > 0.01f ? m_movementInput : GetTransform().Forward());
    m_dodge.Start(GetTransform().Position(), direction, settings.playerDodgeDistance, settings.playerDodgeSpeed);
    if (Animations::ICharacterAnimation* animation = m_characterAnimation.Get()) {
        // The slide's time multiplied by a fixed factor: a distance of 4 at speed 8 gives 0.5
        // seconds before the factor. A speed of 0 or less gives 0, in step with DodgeSlide::Start,
        // which then ends at once.
        const float duration =
            settings.playerDodgeSpeed > 0.0f
                ? settings.playerDodgeDistance / settings.playerDodgeSpeed * DODGE_FACTOR_TO_CALCULATE_TIME
                : 0.0f;
        animation->ExecuteDodge(duration);
    }
    m_eventBus->Send(std::make_shared<Services::Analytics::Events::DodgeAppliedEvent>());
}

// Switches the movement controller and the bullet collider together. Disabling the controller is
// also what stops UpdatePosition.
void LocalCharacterControls::SetPlayerColliders(bool enabled) {
    if (engine::physics::CharacterController* controller = m_parts.characterController.Get()) {
        controller->SetEnabled(enabled);
    }
    if (engine::physics::Collider* collider = m_parts.bulletCollider.Get()) {
        collider->SetEnabled(enabled);
    }
}

// Hands the camera to a separate follower object for the length of the knock, so that it can trail
// the ragdoll while the root stays where it is.
void LocalCharacterControls::EnterRagdollState() {
    SetPlayerColliders(false);
    engine::GameObject& root = GetGameObject();
    // Created without a parent, so it does not go with the player; ExitRagdollState, a respawn or
    // OnDestroy has to destroy it.
    m_ragdollFollower = root.GetScene().CreateGameObject("RagdollFollower[" + root.Name() + "]");
    m_ragdollFollower->GetTransform().SetPosition(GetTransform().Position());
    m_ragdollFollower->GetTransform().SetRotation(GetTransform().Rotation());
    if (Animations::ICharacterAnimation* animation = m_characterAnimation.Get()) {
        if (const engine::physics::Rigidbody* body = animation->RagdollImpulseRigidBody().Get()) {
            // The starting point for UpdateRagdollState, which moves the follower by differences
            // from here.
            m_ragdollBodyPreviousPosition = body->GetTransform().Position();
        }
    }
    const engine::TransformRef follower(&m_ragdollFollower->GetTransform());
    SendCameraTarget(follower);
}

void LocalCharacterControls::UpdateRagdollState() {
    engine::GameObject* follower = m_ragdollFollower.Get();
    Animations::ICharacterAnimation* animation = m_characterAnimation.Get();
    const engine::physics::Rigidbody* body = animation ? animation->RagdollImpulseRigidBody().Get() : nullptr;
    // Without a follower or a ragdoll body there is nothing to track, and the follower stays in
    // place.
    if (!follower || !body) {
        return;
    }
    const glm::vec3 position = body->GetTransform().Position();
    // Adds only the body's movement since the last call, which keeps the follower's starting
    // offset: a body going from (0, 1, 0) to (0.5, 1, 0) shifts the follower by 0.5 along x and
    // leaves its height.
    follower->GetTransform().SetPosition(follower->GetTransform().Position() + position -
                                         m_ragdollBodyPreviousPosition);
    m_ragdollBodyPreviousPosition = position;
}

void LocalCharacterControls::ExitRagdollState() {
    const engine::TransformRef self(&GetTransform());
    // The camera returns to the player before the follower is destroyed, so it is not left with a
    // target that is going away.
    SendCameraTarget(self);
    if (engine::GameObject* follower = m_ragdollFollower.Get()) {
        GetGameObject().GetScene().Manager().Destroy(*follower);
    }
    m_ragdollFollower = {};
    // A knock that ends after death, or after the match closed, gives the body nothing back.
    if (IsAlive() && !m_matchClosed) {
        SetPlayerColliders(true);
    }
}

void LocalCharacterControls::OnDamageTaken(float /*damage*/,
                                           const Characters::Data::ShooterInformation& shooterInformation) {
    if (m_vibrationService) {
        m_vibrationService->Vibrate(m_config->Settings().hapticReceivingDamage);
    }
    // The HUD gets the shot's direction and the player's forward, both in world space, to place
    // the hit.
    m_gameHUD->DamageHUD()->ShowDamage(shooterInformation.ShootingVector(), GetTransform().Forward());
    // The true asks the canvas for the delayed display of lost health; setting a value passes
    // false.
    UpdateHealth(true);
    // An unknown kind together with the collision flag marks a vehicle's hit. The kind alone is
    // not enough, since a default record, such as the dead zone's, is Unknown too.
    if (shooterInformation.CharacterType() == Characters::Data::CharacterType::Unknown &&
        shooterInformation.IsCollision()) {
        m_eventBus->Send(std::make_shared<Services::Analytics::Events::CarHitEvent>());
    }
}

void LocalCharacterControls::OnHealthValueSet(float /*value*/) {
    UpdateHealth(false);
}

void LocalCharacterControls::UpdateHealth(bool delayDamage) {
    UI::CharacterCanvas* canvas = m_parts.characterCanvas.Get();
    const Health::ICharacterHealth* health = m_characterHealth.Get();
    // The test for a full value above 0 guards the division: 75 of 100 fills 0.75 of the bar.
    if (canvas && health && health->FullValue() > 0.0f) {
        canvas->SetHealthFillAmount(health->CurrentValue() / health->FullValue(), delayDamage);
    }
}

// Runs inside the health component's Died notification, when IsDead is already true, so IsAlive
// answers false here.
void LocalCharacterControls::OnDied(bool /*autoDestroyWhenDead*/,
                                    const Characters::Data::ShooterInformation& shooterInformation) {
    // Makes a pending EnablePlayerAfterRespawn give up, so a death within that frame does not
    // leave a dead player with colliders.
    ++m_lifeGeneration;
    if (m_vibrationService) {
        m_vibrationService->Vibrate(m_config->Settings().hapticDying);
    }
    // Before ShowAim(false), because the end of a throw shows the aim; the later call wins.
    m_characterGrenadeService->CancelThrow();
    SetPlayerColliders(false);
    ShowAim(false);
    m_weaponService->OnPlayerDied();
    Events::MainCharacterDiedEvent died;
    died.characterId = PLAYER_ID;
    died.shooterInformation = shooterInformation;
    m_eventBus->Send(died);
}

// Resets the player in place: health and animation first, then rotation and position, then the
// camera. Colliders and aim follow a frame later through EnablePlayerAfterRespawn.
void LocalCharacterControls::OnMainCharacterRespawned(const RespawnedEvent& /*event*/) {
    // The base's knock state, cleared as a bot's Restore would.
    Restore();
    if (Health::ICharacterHealth* health = m_characterHealth.Get()) {
        // No heal effect, but ValueSet is still raised and refills the bar through
        // OnHealthValueSet.
        health->Restore(false);
    }
    if (Animations::ICharacterAnimation* animation = m_characterAnimation.Get()) {
        animation->Restore();
    }
    // The wanted rotation is reset along with the real one, otherwise the next UpdatePosition
    // would turn the body back to its heading before death.
    m_desiredRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    GetTransform().SetRotation(m_desiredRotation);
    GetTransform().SetPosition(m_charactersSpawner->GetRespawnPosition(PLAYER_ID, PLAYER_TEAM_ID));
    // The knock's camera follower, if one was left, gives the camera back to the body.
    if (engine::GameObject* follower = m_ragdollFollower.Get()) {
        GetGameObject().GetScene().Manager().Destroy(*follower);
        m_ragdollFollower = {};
        const engine::TransformRef self(&GetTransform());
        SendCameraTarget(self);
    }
    engine::Task<> enable = EnablePlayerAfterRespawn();
}

engine::Task<> LocalCharacterControls::EnablePlayerAfterRespawn() {
    // Takes a number for this life. If it is 5 here and the player dies during the wait, OnDied
    // makes it 6 and the test below fails; a second respawn replaces the first in the same way.
    const uint64_t life = ++m_lifeGeneration;
    co_await engine::NextFrame();
    // The test for destruction stands first, because the members after it may only be read while
    // the object exists.
    if (IsCharacterDestroyed() || life != m_lifeGeneration || m_matchClosed) {
        co_return;
    }
    ShowAim(true);
    SetPlayerColliders(true);
}

void LocalCharacterControls::OnCloseMatchEvent(const CloseMatchEvent& /*event*/) {
    // Stays set, as no method here clears it, so neither a respawn nor the end of a knock gives
    // the colliders back afterwards.
    m_matchClosed = true;
    SetPlayerColliders(false);
    ShowAim(false);
}

// The displayed total follows gains and losses at once, but only a gain goes on to the flying
// points and the events behind them.
void LocalCharacterControls::OnMoneyChanged(int32_t deltaAmount) {
    UpdateMoneyAmount();
    if (deltaAmount <= 0) {
        return;
    }
    UI::CharacterCanvas* canvas = m_parts.characterCanvas.Get();
    if (!canvas) {
        // Without a canvas the completion runs directly, so the money event and a scheduled
        // level-up are not lost.
        OnMoneyPointsShown(deltaAmount);
        return;
    }
    // Without the chasing-money HUD the canvas gets an empty plate reference.
    const engine::Ref<engine::ui::RectTransform> plate =
        m_chasingMoneyHUD ? m_chasingMoneyHUD->GetMainPlayerPlate() : engine::Ref<engine::ui::RectTransform>();
    // The canvas is on this object and drops the completion when it goes first.
    canvas->ShowMoneyPoints(deltaAmount, plate, [this, deltaAmount] { OnMoneyPointsShown(deltaAmount); });
}

// Runs when the points for a gain have been shown. It reports the gain and then releases the
// level-up visuals that OnLevelIncreased left waiting.
void LocalCharacterControls::OnMoneyPointsShown(int32_t deltaAmount) {
    m_eventBus->Send(
        std::make_shared<Services::GameModes::Common::Events::CharacterMoneyUpdatedEvent>(PLAYER_ID, deltaAmount));
    if (!m_scheduledLevelUp) {
        return;
    }
    // Copies the pair out, because the reset below empties the optional.
    const auto [level, isMaxLevel] = *m_scheduledLevelUp;
    // Cleared before the event is sent, so a nested call cannot show the same level-up twice.
    m_scheduledLevelUp.reset();
    if (Money::CharacterLevelProgression* progression = m_parts.characterLevelProgression.Get()) {
        progression->OnLevelIncreased(isMaxLevel);
    }
    m_eventBus->Send(
        std::make_shared<Services::GameModes::Common::Events::PlayerLevelUpVisualEvent>(level, isMaxLevel));
}

void LocalCharacterControls::UpdateMoneyAmount() {
    if (UI::CharacterCanvas* canvas = m_parts.characterCanvas.Get()) {
        canvas->SetMoneyAmount(m_moneyService->Amount());
    }
}

// Handed to SpawnsMoneyOnDeath in Setup as its amount function. Without a money service the answer
// is 0.
int32_t LocalCharacterControls::GetMoneyToSpawnOnDeath() {
    return m_moneyService ? Money::MoneyLostOnDeath::Take(*m_moneyService, m_cashLosingPercent) : 0;
}

int32_t LocalCharacterControls::MoneyAmount() const {
    return m_moneyService ? m_moneyService->Amount() : 0;
}

// Applies a new level's stats at once and postpones its visuals. It is subscribed only when the
// chasing-money progression exists, so that pointer can be used without a test.
void LocalCharacterControls::OnLevelIncreased(int32_t level) {
    auto& progression = *m_chasingMoneyMatchPlayerProgressionService;
    if (Health::ICharacterHealth* health = m_characterHealth.Get()) {
        // Setup also refills the health: a player at 20 of 100 who reaches a level with 120 stands
        // at 120 of 120.
        health->Setup(static_cast<float>(m_playerLevelStatsProvider->PlayersHealth()));
    }
    m_characterDodgeService->Setup(m_playerLevelStatsProvider->PlayerDodgeCooldown());
    const auto& table = progression.CurrentPlayerLevelInfo().WeaponLevelInfo;
    // Builds a new record from the weapon's current one with this level's figures; the table row
    // itself is left unchanged.
    auto upgraded = [](const Services::Weapons::Data::WeaponInfo& info,
                       const Services::GameModes::ChasingMoney::Data::WeaponLevelInfo& row) {
        return info.CopyWithUpgrades(row.Capacity, row.AttackInterval, row.ReloadTime, row.Damage, row.BulletVelocity,
                                     row.BulletLifetime, row.ExplosionRadius, row.RagdollImpulse, row.AimingDistance);
    };
    for (const auto& weapon : m_weaponService->Weapons()) {
        // An empty weapon slot is a null pointer.
        if (!weapon) {
            continue;
        }
        const auto entry = table.find(weapon->Info().Id);
        // A weapon without a row in this level's table keeps its present figures.
        if (entry != table.end()) {
            weapon->UpdateWeaponInfo(upgraded(weapon->Info(), entry->second));
        }
    }
    // The grenade's figures are kept by its own service, so its row is looked up by a fixed id and
    // applied there.
    const auto grenade = table.find("grenade");
    if (grenade != table.end()) {
        m_characterGrenadeService->Setup(upgraded(m_characterGrenadeService->WeaponInfo(), grenade->second));
    }
    if (UI::CharacterCanvas* canvas = m_parts.characterCanvas.Get()) {
        canvas->SetPlayerLevel(level);
    }
    const bool isMaxLevel = progression.IsMaxLevel();
    // Kept until OnMoneyPointsShown. A second level-up before then overwrites the first: after
    // levels 3 and 4 only 4 is shown.
    m_scheduledLevelUp = std::make_pair(level, isMaxLevel);
    // Sent at once, ahead of the visual event, for receivers that need the new level itself.
    m_eventBus->Send(std::make_shared<Services::GameModes::Common::Events::PlayerLevelUpEvent>(level, isMaxLevel));
}

void LocalCharacterControls::OnWeaponReloadStarted() {
    if (m_vibrationService) {
        m_vibrationService->Vibrate(m_config->Settings().hapticReloading);
    }
    ShowAim(false);
}

void LocalCharacterControls::OnWeaponReloadFinished() {
    // Finishing and cancelling both end the reload, so both bring back the aim that its start hid.
    ShowAim(true);
}

void LocalCharacterControls::OnWeaponReloadCancelled() {
    ShowAim(true);
}

void LocalCharacterControls::OnWeaponSwitched(std::shared_ptr<Services::Weapons::Data::WeaponData> /*weapon*/) {
    m_eventBus->Send(std::make_shared<Services::Analytics::Events::WeaponSwitchedEvent>());
}

void LocalCharacterControls::OnGrenadeThrowingStarted() {
    // Cleared at the start, so OnGrenadeThrowingFinished can tell a thrown grenade from a
    // cancelled one.
    m_grenadeThrown = false;
    m_throwingGrenade = true;
    ShowAim(false);
    m_gameHUD->StormglintAimingJoystick()->EnableFireHint(false);
    if (Animations::ICharacterAnimation* animation = m_characterAnimation.Get()) {
        // The animation gets the grenade's activation time, so the two can run in step.
        animation->ThrowGrenade(m_characterGrenadeService->WeaponInfo().SecondsToActivate);
    }
}

void LocalCharacterControls::OnGrenadeThrown() {
    m_grenadeThrown = true;
    Attacks::IRangedAttack* attack = m_rangedAttack.Get();
    const Attacks::IWeaponChooser* chooser = m_weaponChooser.Get();
    if (attack) {
        // Not awaited. Without a weapon chooser the grenade starts from the player's own position.
        engine::Task<> thrown = attack->ThrowGrenade(
            Characters::Data::CharacterType::Player, PLAYER_ID, m_characterGrenadeService->WeaponInfo(),
            chooser ? chooser->GrenadeSpawnPosition() : GetTransform().Position());
    }
}

void LocalCharacterControls::OnGrenadeThrowingFinished() {
    ShowAim(true);
    // Cleared before any later autoshoot change, since OnAutoShootChanged keeps the hint off while
    // it is set.
    m_throwingGrenade = false;
    // Asks for the setting again instead of restoring the old hint, because it may have changed
    // during the throw.
    m_gameHUD->StormglintAimingJoystick()->EnableFireHint(IsManualShootingAllowed());
    // The throw ended without OnGrenadeThrown, so the animation has to be stopped early.
    if (!m_grenadeThrown) {
        if (Animations::ICharacterAnimation* animation = m_characterAnimation.Get()) {
            animation->CancelThrowingGrenade();
        }
    }
}

void LocalCharacterControls::OnAutoShootChanged(AutoShootState state) {
    const bool manual = state == AutoShootState::ManualAndAutoShoot || state == AutoShootState::OnlyManualShoot;
    // A change of setting during a throw does not light the hint; the end of the throw does so if
    // manual fire is then allowed.
    m_gameHUD->StormglintAimingJoystick()->EnableFireHint(manual && !m_throwingGrenade);
}

void LocalCharacterControls::OnPeekOutDirectionChanged(PeekOutDirection direction) {
    // The direction is stored by UpdateMovementType itself. Storing it here first would make the
    // call see no change and skip the animation.
    UpdateMovementType(direction, m_isFiring);
}

void LocalCharacterControls::OnDestroy() {
    CharacterControls::OnDestroy();
    // Without a completed Setup the services below do not exist, and no spawn was announced that
    // would need a despawn.
    if (!m_setUp) {
        return;
    }
    // Before the Dispose calls, so nothing they raise reaches this half-destroyed object.
    ManageListeners(false);
    if (m_chasingMoneyMatchPlayerProgressionService) {
        m_chasingMoneyMatchPlayerProgressionService->Dispose();
    }
    m_characterGrenadeService->Dispose();
    m_weaponService->Dispose();
    m_characterDodgeService->Dispose();
    m_crateCollector->Dispose();
    // The follower is no child of the player, so one left by an unfinished knock is destroyed
    // here.
    if (engine::GameObject* follower = m_ragdollFollower.Get()) {
        GetGameObject().GetScene().Manager().Destroy(*follower);
    }
    Scene::Events::PlayerDespawnedEvent despawned;
    despawned.clientId = PLAYER_ID;
    // Receivers get a handle to an object that is being destroyed, useful for matching it against
    // one they stored.
    despawned.playerObject = GetGameObject().GetRef();
    m_eventBus->Send(despawned);
}

}  // namespace GRVN::Game::Characters::Main
