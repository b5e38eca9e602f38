#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <utility>

#include "Game/Characters/Aim/PeekOutDirection.h"
#include "Game/Characters/Controls/CountedCharacterControls.h"
#include "Game/Characters/Controls/ICharacterMoneyProvider.h"
#include "Game/Characters/InputHandler/InputControlMode.h"
#include "Game/Characters/Main/DodgeSlide.h"
#include "Game/UI/HUD/AutoShootState.h"
#include "engine/async/Task.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"

namespace engine {
class GameObject;
}
namespace engine::physics {
class CharacterController;
class Collider;
}  // namespace engine::physics
namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Services::Configs {
class Config;
}
namespace GRVN::Services::Vibrations {
class IVibrationService;
}
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}
namespace GRVN::Services::Weapons {
class IWeaponService;
class IWeaponsConfigService;
class MainPlayerWeaponService;
}  // namespace GRVN::Services::Weapons
namespace GRVN::Services::Weapons::Data {
class WeaponData;
}
namespace GRVN::Services::Money {
class IMoneyService;
}
namespace GRVN::Services::MatchPlayerProgression {
class ChasingMoneyMatchPlayerProgressionService;
class MatchPlayerProgressionService;
class IPlayerLevelStatsProvider;
class ICurrentWeaponLevelStatsProvider;
}  // namespace GRVN::Services::MatchPlayerProgression
namespace GRVN::Services::GameModes {
class GameModeProviderService;
}
namespace GRVN::Services::GameModes::ChasingMoney {
class IChasingMoneyConfigService;
}
namespace GRVN::Services::GameModes::Common {
class ICharactersSpawner;
}
namespace GRVN::Services::GameModes::Common::Events {
struct CloseMatchEvent;
}
namespace GRVN::Utils::Pools {
class ISceneObjectPoolFactory;
}
namespace GRVN::Game::Scene {
class ICamerasProvider;
class IGameSceneProviders;
}  // namespace GRVN::Game::Scene
namespace GRVN::Game::Crates {
class ICrateSpawner;
}
namespace GRVN::Game::UI::HUD {
class IChasingMoneyHUD;
class IGameHUD;
}  // namespace GRVN::Game::UI::HUD
namespace GRVN::Game::Characters::Data {
class ShooterInformation;
}
namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}
namespace GRVN::Game::Characters::Targets {
class ITargetsProvider;
}
namespace GRVN::Game::Characters::Animations {
class ICharacterAnimation;
}
namespace GRVN::Game::Characters::Attacks {
class IRangedAttack;
class IWeaponChooser;
}  // namespace GRVN::Game::Characters::Attacks
namespace GRVN::Game::Characters::Attacks::Grenades {
class CharacterGrenadeService;
}
namespace GRVN::Game::Characters::Attacks::Projectiles {
class IProjectilesViewLoader;
}
namespace GRVN::Game::Characters::Animations::Dodge {
class CharacterDodgeService;
}
namespace GRVN::Game::Characters::InputHandler {
class IInputControlModeService;
}
namespace GRVN::Game::Characters::Aim {
class DitherMask;
class PeekOutDetector;
class PlayerAim;
}  // namespace GRVN::Game::Characters::Aim
namespace GRVN::Game::Characters::Money {
class CharacterLevelProgression;
class GatheringMoney;
class IMoneyPoolSpawner;
class SpawnsMoneyOnDeath;
}  // namespace GRVN::Game::Characters::Money
namespace GRVN::Game::Characters::Crates {
class CrateCollector;
}
namespace GRVN::Game::Characters::UI {
class CharacterCanvas;
}
namespace GRVN::Game::Characters::Main::Events {
struct MainCharacterRespawnedEvent;
}

namespace GRVN::Game::Characters::Main {

// The parts of the local player's object that its template wires to the controls. The money
// parts (gathering, dropping at death, the level-up effect) and the canvas may be absent.
struct LocalCharacterParts {
    engine::Ref<engine::physics::CharacterController> characterController;
    engine::Ref<Aim::PlayerAim> playerAim;
    engine::Ref<Aim::PeekOutDetector> peekOutDetector;
    engine::Ref<Aim::DitherMask> ditherMask;
    engine::Ref<Money::GatheringMoney> gatheringMoney;
    engine::Ref<Money::SpawnsMoneyOnDeath> spawnsMoneyOnDeath;
    engine::Ref<Money::CharacterLevelProgression> characterLevelProgression;
    engine::Ref<UI::CharacterCanvas> characterCanvas;
    engine::Ref<engine::physics::Collider> bulletCollider;
};

// The controls of the local player (id "0", team 0), on its root beside CharacterHealth,
// CharacterAnimation, the ranged attack and the weapon chooser. Construct, run by the container
// when the template is instantiated, stores the services and sets the player up: it makes the
// player's own weapon, grenade, dodge and money services and its crate collector, wires the HUD,
// the aim, the canvas and the money parts, and announces the player. From then on Update reads
// the HUD's sticks in the current control scheme (nothing while dodging or dead), checks crates on
// the character's staggered frames, and moves the body: by the character controller's simple move
// at the movement input times the running speed, or along the dodge until
// the distance to its goal stops shrinking. It follows the health (damage, death), the services
// (reloads, grenades, dodges, money, levels), the cover detector, the HUD's auto-shoot toggle, the
// control scheme and the bus (match end, respawn), and lets all of them go when destroyed.
class LocalCharacterControls
    : public engine::di::Injectable<LocalCharacterControls, Controls::CountedCharacterControls<LocalCharacterControls>>,
      public Controls::ICharacterMoneyProvider {
public:
    static constexpr float MOVEMENT_JOYSTICK_MAGNITUDE_THRESHOLD = 0.01f;
    static constexpr float DODGE_FACTOR_TO_CALCULATE_TIME = 80.0f;
    // The tap-to-target reach of the first control scheme.
    static constexpr float TAP_TARGET_MAX_DISTANCE = 20.0f;
    static constexpr const char* PLAYER_NAME = "PLAYER 0";
    static constexpr int32_t PLAYER_TEAM_ID = 0;

    LocalCharacterControls();
    ~LocalCharacterControls() override;

    // The template's wiring, before the object is injected.
    void SetParts(LocalCharacterParts parts) { m_parts = std::move(parts); }

    void Construct(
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
        engine::di::OptionalRef<Game::UI::HUD::IChasingMoneyHUD> chasingMoneyHUD);

    Characters::Data::CharacterType CharacterType() const override { return Characters::Data::CharacterType::Player; }

    // The share of its money the player loses at death; the money chase's spawner sets it.
    void SetCashLosingPercent(float cashLosingPercent) { m_cashLosingPercent = cashLosingPercent; }
    // Takes the share lost at death out of the player's money and returns it, the amount the
    // player drops: the player keeps the rest.
    int32_t GetMoneyToSpawnOnDeath();
    // The money service's amount; 0 before set-up.
    int32_t MoneyAmount() const override;

    // For tests and tools: the player's own services once set up.
    const std::shared_ptr<Services::Weapons::MainPlayerWeaponService>& WeaponService() const { return m_weaponService; }
    const std::shared_ptr<Attacks::Grenades::CharacterGrenadeService>& GrenadeService() const {
        return m_characterGrenadeService;
    }
    const std::shared_ptr<Animations::Dodge::CharacterDodgeService>& DodgeService() const {
        return m_characterDodgeService;
    }
    const std::shared_ptr<Services::Money::IMoneyService>& MoneyService() const { return m_moneyService; }
    const std::shared_ptr<Services::MatchPlayerProgression::ChasingMoneyMatchPlayerProgressionService>&
    ProgressionService() const {
        return m_chasingMoneyMatchPlayerProgressionService;
    }
    const glm::vec3& MovementInput() const { return m_movementInput; }
    const glm::quat& DesiredRotation() const { return m_desiredRotation; }
    bool IsResolvingDodge() const { return m_dodge.resolving; }
    Aim::PeekOutDirection CurrentPeekOutDirection() const { return m_peekOutDirection; }
    bool IsFiring() const { return m_isFiring; }
    const engine::Ref<engine::GameObject>& RagdollFollower() const { return m_ragdollFollower; }

protected:
    void Update() override;
    void OnDestroy() override;
    void EnterRagdollState() override;
    void UpdateRagdollState() override;
    void ExitRagdollState() override;

private:
    void Setup();
    void ManageListeners(bool add);

    void ReadMovementStick();
    void UpdateInputQuorvel();
    void UpdateInputStormglint();
    void Attack();
    void Burst();
    void SetControlMode(InputHandler::InputControlMode mode);
    void UpdateMovementType(Aim::PeekOutDirection peekOutDirection, bool isFiring);
    void UpdatePosition();
    void SetPlayerColliders(bool enabled);
    void ShowAim(bool show);
    engine::Task<> EnablePlayerAfterRespawn();
    void UpdateHealth(bool delayDamage);
    void UpdateMoneyAmount();
    bool IsAlive() const;
    void SendCameraTarget(const engine::TransformRef& target);
    bool IsManualShootingAllowed() const;

    void OnMoneyChanged(int32_t deltaAmount);
    void OnMoneyPointsShown(int32_t deltaAmount);
    void OnHealthValueSet(float value);
    void OnDamageTaken(float damage, const Characters::Data::ShooterInformation& shooterInformation);
    void OnDied(bool autoDestroyWhenDead, const Characters::Data::ShooterInformation& shooterInformation);
    void OnWeaponReloadStarted();
    void OnWeaponReloadFinished();
    void OnWeaponReloadCancelled();
    void OnWeaponSwitched(std::shared_ptr<Services::Weapons::Data::WeaponData> weapon);
    void OnDodgeApplied();
    void OnGrenadeThrowingStarted();
    void OnGrenadeThrowingFinished();
    void OnGrenadeThrown();
    void OnPeekOutDirectionChanged(Aim::PeekOutDirection direction);
    void OnCloseMatchEvent(const Services::GameModes::Common::Events::CloseMatchEvent& event);
    void OnMainCharacterRespawned(const Events::MainCharacterRespawnedEvent& event);
    void OnAutoShootChanged(Game::UI::HUD::AutoShootState state);
    void OnLevelIncreased(int32_t level);

    LocalCharacterParts m_parts;

    std::shared_ptr<Services::Configs::Config> m_config;
    std::shared_ptr<Scene::ICamerasProvider> m_camerasProvider;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    engine::Ref<Scene::IGameSceneProviders> m_gameSceneProviders;
    std::shared_ptr<Game::UI::HUD::IGameHUD> m_gameHUD;
    std::shared_ptr<Money::IMoneyPoolSpawner> m_moneyPoolSpawner;
    std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> m_poolFactory;
    std::shared_ptr<Services::GameModes::Common::ICharactersSpawner> m_charactersSpawner;
    std::shared_ptr<Game::Crates::ICrateSpawner> m_crateSpawner;
    std::shared_ptr<Services::Vibrations::IVibrationService> m_vibrationService;
    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assetReferenceService;
    std::shared_ptr<Targets::ITargetsProvider> m_targetsProvider;
    std::shared_ptr<InputHandler::IInputControlModeService> m_inputControlModeService;
    std::shared_ptr<Services::Weapons::IWeaponsConfigService> m_weaponsConfigService;
    std::shared_ptr<Services::GameModes::GameModeProviderService> m_gameModeProviderService;
    std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> m_chasingMoneyConfigService;
    // The money chase's HUD, a scene component; empty in the other modes.
    engine::Ref<Game::UI::HUD::IChasingMoneyHUD> m_chasingMoneyHUD;

    std::shared_ptr<Attacks::Grenades::CharacterGrenadeService> m_characterGrenadeService;
    std::shared_ptr<Services::Weapons::MainPlayerWeaponService> m_weaponService;
    std::shared_ptr<Animations::Dodge::CharacterDodgeService> m_characterDodgeService;
    std::shared_ptr<Services::MatchPlayerProgression::ChasingMoneyMatchPlayerProgressionService>
        m_chasingMoneyMatchPlayerProgressionService;
    std::shared_ptr<Services::MatchPlayerProgression::MatchPlayerProgressionService> m_matchPlayerProgressionService;
    std::shared_ptr<Services::MatchPlayerProgression::IPlayerLevelStatsProvider> m_playerLevelStatsProvider;
    std::shared_ptr<Services::MatchPlayerProgression::ICurrentWeaponLevelStatsProvider>
        m_currentWeaponLevelStatsProvider;

    engine::Ref<Attacks::IWeaponChooser> m_weaponChooser;
    engine::Ref<Attacks::IRangedAttack> m_rangedAttack;
    engine::Ref<Health::ICharacterHealth> m_characterHealth;
    engine::Ref<Animations::ICharacterAnimation> m_characterAnimation;
    std::shared_ptr<Attacks::Projectiles::IProjectilesViewLoader> m_projectilesViewLoader;

    std::shared_ptr<Services::Money::IMoneyService> m_moneyService;
    std::unique_ptr<Crates::CrateCollector> m_crateCollector;

    glm::vec3 m_movementInput{0.0f};
    glm::quat m_desiredRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool m_listenersAdded = false;
    glm::vec2 m_lastAimingJoystickDelta{0.0f};
    DodgeSlide m_dodge;
    bool m_grenadeThrown = false;
    Aim::PeekOutDirection m_peekOutDirection = Aim::PeekOutDirection::None;
    bool m_isFiring = false;
    engine::Ref<engine::GameObject> m_ragdollFollower;
    glm::vec3 m_ragdollBodyPreviousPosition{0.0f};
    bool m_throwingGrenade = false;
    float m_cashLosingPercent = 0.0f;
    std::optional<std::pair<int32_t, bool>> m_scheduledLevelUp;
    // Set by the match's end; a respawn's delayed re-enable then leaves the colliders off.
    bool m_matchClosed = false;
    // Rises at every respawn and death, so a re-enable scheduled by an earlier respawn does nothing.
    uint64_t m_lifeGeneration = 0;
    bool m_setUp = false;
};

}  // namespace GRVN::Game::Characters::Main
