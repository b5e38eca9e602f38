#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Characters/BotPlayer/BotPlayerState.h"
#include "Game/Characters/Controls/CharacterControls.h"
#include "Game/Characters/Data/CharacterType.h"
#include "Game/Scene/IRespawnSwitch.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"

namespace engine::physics {
class CapsuleCollider;
class CharacterController;
}  // namespace engine::physics
namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Game::Crates {
class ICrateSpawner;
}
namespace GRVN::Game::Scene {
class ICamerasProvider;
class IGameSceneProviders;
}  // namespace GRVN::Game::Scene
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}
namespace GRVN::Services::Configs {
class Config;
}
namespace GRVN::Services::GameModes::Common {
class ICharactersSpawner;
}
namespace GRVN::Services::GameModes::Common::Events {
struct CloseMatchEvent;
}
namespace GRVN::Services::MatchPlayerProgression {
class ICurrentWeaponLevelStatsProvider;
class IPlayerLevelStatsProvider;
}  // namespace GRVN::Services::MatchPlayerProgression
namespace GRVN::Services::Vibrations {
class IVibrationService;
}
namespace GRVN::Services::Weapons {
class IWeaponsConfigService;
class WeaponService;
}  // namespace GRVN::Services::Weapons
namespace GRVN::Utils::Pools {
class ISceneObjectPoolFactory;
}
namespace GRVN::Game::Characters::Attacks {
class IRangedAttack;
class IWeaponChooser;
}  // namespace GRVN::Game::Characters::Attacks
namespace GRVN::Game::Characters::Attacks::Projectiles {
class IProjectilesViewLoader;
}
namespace GRVN::Game::Characters::Crates {
class CrateCollector;
}
namespace GRVN::Game::Characters::Data {
class ShooterInformation;
}
namespace GRVN::Game::Characters::Health {
class ICharacterHealth;
}
namespace GRVN::Game::Characters::UI {
class CharacterCanvas;
}

namespace GRVN::Game::Characters::BotPlayer {

// The pieces of a bot template that the bot switches or fills; each may be empty.
struct BotPlayerParts {
    engine::Ref<engine::physics::CharacterController> characterController;
    engine::Ref<engine::physics::CapsuleCollider> bulletCollider;
    engine::Ref<UI::CharacterCanvas> characterCanvas;
};

// The base of the team modes' bot players: a Player-kind character with the bot weapon of the
// settings (no grenades), a health bar, medkit pick-ups, and its life as a state machine.
// Playing until it dies; then WaitingToRespawn, Respawning (after secondsDelayToShowRespawn)
// and Respawned (after secondsToRespawnPlayer more, counted in scaled time, the entering frame
// included), where it is restored at its spawner's respawn point, and Playing again the next
// frame. With respawning off, a death leaves it Inactive; CloseMatchEvent makes it Inactive in
// any state. While dead or Inactive it can be neither hit nor pushed. Each death vibrates (the
// kill pattern when the local player made it) and sends BotPlayerDiedEvent.
//
// Subclasses add the mode's seeking and steering; their Construct runs after this one and ends
// by switching to Playing, and they learn the bot's team once the match is ready.
class BotPlayer : public engine::di::Injectable<BotPlayer, Controls::CharacterControls>, public Scene::IRespawnSwitch {
public:
    static constexpr const char* PLAYER_NAME_PREFIX = "PLAYER ";
    static constexpr const char* LOCAL_PLAYER_ID = "0";

    ~BotPlayer() override;

    void Construct(std::shared_ptr<Services::Configs::Config> config,
                   std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
                   std::shared_ptr<Game::Crates::ICrateSpawner> crateSpawner,
                   std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                   engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                   std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
                   std::shared_ptr<Services::GameModes::Common::ICharactersSpawner> charactersSpawner,
                   std::shared_ptr<Services::Weapons::IWeaponsConfigService> weaponsConfigService,
                   engine::di::Optional<Services::Vibrations::IVibrationService> vibrationService,
                   std::shared_ptr<Attacks::Projectiles::IProjectilesViewLoader> projectilesViewLoader,
                   engine::di::Optional<Services::Assets::IAssetReferenceService> assetReferenceService);

    // The template's wiring, before the object is injected.
    void SetParts(BotPlayerParts parts) { m_parts = std::move(parts); }

    Data::CharacterType CharacterType() const override { return Data::CharacterType::Player; }

    // Right after instantiation, by the bot-player factory: the bot's id, shown as its name.
    void SetPlayerInfo(const std::string& id);
    // Whether a dead bot comes back; on from creation. The players registry switches it off for
    // every bot of a match without respawning.
    void SetRespawnEnabled(bool respawnEnabled) override { m_respawnEnabled = respawnEnabled; }
    bool RespawnEnabled() const { return m_respawnEnabled; }
    // Attaches or detaches the bot's listeners; asking for the state they are in does nothing.
    void ManageListeners(bool add);

    BotPlayerState State() const { return m_botPlayerState; }
    float SecondsInCurrentState() const { return m_secondsInCurrentState; }
    const std::string& PlayerId() const { return m_playerId; }
    // -1 until the subclass learns it.
    int32_t TeamId() const { return m_teamId; }
    const std::shared_ptr<Services::Weapons::WeaponService>& WeaponService() const { return m_weaponService; }

    virtual std::shared_ptr<Services::MatchPlayerProgression::IPlayerLevelStatsProvider> PlayerLevelStatsProvider()
        const = 0;
    virtual std::shared_ptr<Services::MatchPlayerProgression::ICurrentWeaponLevelStatsProvider>
    CurrentWeaponLevelStatsProvider() const = 0;

protected:
    // Hands the id to the subclass's behaviours.
    virtual void UpdatePlayerInfo(const std::string& playerId) = 0;
    // The base listeners: CloseMatchEvent and the health's three notifications. Subclasses
    // extend both and call these.
    virtual void AddListeners();
    virtual void RemoveListeners();
    // Subclasses that extend it call this one first.
    virtual void SwitchBotPlayerState(BotPlayerState state);

    void SetTeamId(int32_t teamId) { m_teamId = teamId; }

    void Update() override;
    void OnDestroy() override;
    void EnterRagdollState() override;
    void UpdateRagdollState() override {}
    void ExitRagdollState() override;

    const std::shared_ptr<Services::Configs::Config>& GetConfig() const { return m_config; }
    const std::shared_ptr<QModules::EventsManager::IEventBus>& EventBus() const { return m_eventBus; }
    const std::shared_ptr<Services::Weapons::IWeaponsConfigService>& WeaponsConfigService() const {
        return m_weaponsConfigService;
    }
    const engine::Ref<Health::ICharacterHealth>& CharacterHealth() const { return m_characterHealth; }
    // The medkit collector; the subclasses' seekers ask it for the nearest medkit.
    const std::shared_ptr<Crates::CrateCollector>& GetCrateCollector() const { return m_crateCollector; }

private:
    void SetColliders(bool enabled);
    void UpdateHealth(bool delayDamage);
    void OnCloseMatch(Services::GameModes::Common::Events::CloseMatchEvent event);
    void OnValueSet(float value);
    void OnDamageTaken(float damage, const Data::ShooterInformation& shooterInformation);
    void OnDied(bool autoDestroyWhenDead, const Data::ShooterInformation& shooterInformation);

    BotPlayerParts m_parts;
    std::shared_ptr<Services::Configs::Config> m_config;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<Services::Weapons::IWeaponsConfigService> m_weaponsConfigService;
    std::shared_ptr<Services::GameModes::Common::ICharactersSpawner> m_charactersSpawner;
    std::shared_ptr<Services::Vibrations::IVibrationService> m_vibrationService;
    engine::Ref<Scene::IGameSceneProviders> m_gameSceneProviders;
    std::shared_ptr<Services::Weapons::WeaponService> m_weaponService;
    engine::Ref<Health::ICharacterHealth> m_characterHealth;
    engine::Ref<Attacks::IWeaponChooser> m_weaponChooser;
    engine::Ref<Attacks::IRangedAttack> m_rangedAttack;
    std::shared_ptr<Crates::CrateCollector> m_crateCollector;
    bool m_botListenersAdded = false;
    BotPlayerState m_botPlayerState = BotPlayerState::Unknown;
    float m_secondsInCurrentState = 0.0f;
    std::string m_playerId;
    int32_t m_teamId = -1;
    bool m_respawnEnabled = true;
};

}  // namespace GRVN::Game::Characters::BotPlayer
