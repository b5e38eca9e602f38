/*
 * Runs a bot character from its wiring to its respawns. Construct gives the bot its own weapon
 * service, connects the components on its object and subscribes to their events; SetPlayerInfo
 * then names it and starts its animation, using what Construct stored. A death reported by the
 * health component leads from Playing through WaitingToRespawn, Respawning and Respawned back to
 * Playing, with Update timing the steps and SwitchBotPlayerState doing the work of entering each
 * one. The end of a match, or a death with respawning disabled, leads to Inactive instead.
 */
#include "Game/Characters/BotPlayer/BotPlayer.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <utility>

#include "Game/Characters/Animations/ICharacterAnimation.h"
#include "Game/Characters/Attacks/IRangedAttack.h"
#include "Game/Characters/Attacks/IWeaponChooser.h"
#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/BotPlayer/BotPlayerDiedEvent.h"
#include "Game/Characters/Crates/CrateCollector.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "Game/Crates/ICrateSpawner.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/Common/Events/CloseMatchEvent.h"
#include "Services/GameModes/Common/ICharactersSpawner.h"
#include "Services/Vibrations/IVibrationService.h"
#include "Services/Vibrations/VibrationType.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Services/Weapons/WeaponService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"

namespace GRVN::Game::Characters::BotPlayer {

using QModules::EventsManager::IEventBus;
using Services::GameModes::Common::Events::CloseMatchEvent;

BotPlayer::~BotPlayer() = default;

// The order matters: the weapon becomes current first, the attack is initialised next and the
// chooser last, and listeners are added once everything they use is set. The config must not be
// null, as it is read without a check.
void BotPlayer::Construct(std::shared_ptr<Services::Configs::Config> config,
                          std::shared_ptr<Scene::ICamerasProvider> camerasProvider,
                          std::shared_ptr<Game::Crates::ICrateSpawner> crateSpawner,
                          std::shared_ptr<IEventBus> eventBus,
                          engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                          std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory> poolFactory,
                          std::shared_ptr<Services::GameModes::Common::ICharactersSpawner> charactersSpawner,
                          std::shared_ptr<Services::Weapons::IWeaponsConfigService> weaponsConfigService,
                          engine::di::Optional<Services::Vibrations::IVibrationService> vibrationService,
                          std::shared_ptr<Attacks::Projectiles::IProjectilesViewLoader> projectilesViewLoader,
                          engine::di::Optional<Services::Assets::IAssetReferenceService> assetReferenceService) {
    m_config = std::move(config);
    m_eventBus = std::move(eventBus);
    m_weaponsConfigService = std::move(weaponsConfigService);
    m_charactersSpawner = std::move(charactersSpawner);
    m_vibrationService = std::move(vibrationService);
    m_gameSceneProviders = std::move(gameSceneProviders);

    engine::GameObject& object = GetGameObject();
    // Each of these may be missing on the object, so every use checks the reference first.
    m_characterHealth = object.GetComponent<Health::ICharacterHealth>();
    m_weaponChooser = object.GetComponent<Attacks::IWeaponChooser>();
    m_rangedAttack = object.GetComponent<Attacks::IRangedAttack>();
    if (Health::ICharacterHealth* health = m_characterHealth.Get()) {
        health->SetAssetReferenceService(assetReferenceService);
    }

    // A service per bot keeps its ammunition and burst state apart from those of other characters,
    // since that state lives in the service's current weapon.
    m_weaponService = std::make_shared<Services::Weapons::WeaponService>(App().GetTime());
    m_weaponService->Initialize();
    const std::string& weaponId = m_config->Settings().playerBotWeaponId;
    // A missing configuration service is handled like an unknown id: the error is logged and the
    // bot is left without a weapon, while the rest of the setup goes on.
    const std::optional<Services::Weapons::Data::WeaponInfo> weapon =
        m_weaponsConfigService ? m_weaponsConfigService->GetWeaponById(weaponId) : std::nullopt;
    if (weapon) {
        auto weaponData = std::make_shared<Services::Weapons::Data::WeaponData>(*weapon);
        m_weaponService->Weapons().push_back(weaponData);
        m_weaponService->SetCurrentWeapon(weaponData, true);
    } else {
        GRVNLogger::LogError("[BotPlayer] Construct: the bot weapon " + weaponId + " is not configured");
    }
    if (Attacks::IRangedAttack* attack = m_rangedAttack.Get()) {
        // Must precede the chooser's Init, which calls UpdateCurrentWeapon on this attack straight
        // away and needs the view loader to be there. The cameras provider is copied, not moved,
        // because the canvas still needs it below. No vibration service is passed, so a bot's
        // shots do not shake the device.
        attack->Init(m_eventBus, std::move(poolFactory), camerasProvider, m_weaponService,
                     std::move(projectilesViewLoader), nullptr, Services::Vibrations::VibrationType::None);
    }
    if (Attacks::IWeaponChooser* chooser = m_weaponChooser.Get()) {
        // Applies the weapon made current above. With no grenade service the chooser does not
        // listen for throws.
        chooser->Init(m_weaponService, CharacterAnimation(), m_rangedAttack, nullptr);
    }
    if (UI::CharacterCanvas* canvas = m_parts.characterCanvas.Get()) {
        canvas->Init(true, camerasProvider ? camerasProvider->MainCamera() : nullptr, nullptr, nullptr);
    }
    m_crateCollector =
        std::make_shared<Crates::CrateCollector>(std::move(crateSpawner), m_config->Settings().crateCollectDistance);
    m_crateCollector->SetupMedkits(m_characterHealth);
    // Comes last so that no event reaches a bot that is only half set up; the handlers read the
    // config and the health component.
    ManageListeners(true);
}

void BotPlayer::SetPlayerInfo(const std::string& id) {
    m_playerId = id;
    if (UI::CharacterCanvas* canvas = m_parts.characterCanvas.Get()) {
        canvas->SetPlayerName(PLAYER_NAME_PREFIX + id);
    }
    if (Animations::ICharacterAnimation* animation = CharacterAnimation().Get()) {
        // Without scene providers the animation gets an empty effects parent.
        const engine::TransformRef effects =
            m_gameSceneProviders ? m_gameSceneProviders->Effects() : engine::TransformRef();
        animation->Init(m_eventBus, effects, GetGameObject().Name());
    }
    UpdatePlayerInfo(id);
}

void BotPlayer::ManageListeners(bool add) {
    // The flag makes repeated calls harmless: a handler added twice would, for example, announce
    // one death twice.
    if (add == m_botListenersAdded) {
        return;
    }
    m_botListenersAdded = add;
    if (add) {
        AddListeners();
    } else {
        RemoveListeners();
    }
}

void BotPlayer::AddListeners() {
    if (m_eventBus) {
        m_eventBus->AddListener<CloseMatchEvent>(
            IEventBus::Callback<CloseMatchEvent>::From(this, &BotPlayer::OnCloseMatch));
    }
    if (Health::ICharacterHealth* health = m_characterHealth.Get()) {
        health->ValueSet() += Health::ICharacterHealth::ValueCallback::From(this, &BotPlayer::OnValueSet);
        health->DamageTaken() += Health::ICharacterHealth::DamageCallback::From(this, &BotPlayer::OnDamageTaken);
        health->Died() += Health::ICharacterHealth::DiedCallback::From(this, &BotPlayer::OnDied);
    }
}

// Mirrors AddListeners; a subscription added there needs its removal here, or the event would keep
// calling a destroyed bot.
void BotPlayer::RemoveListeners() {
    if (m_eventBus) {
        m_eventBus->RemoveListener<CloseMatchEvent>(
            IEventBus::Callback<CloseMatchEvent>::From(this, &BotPlayer::OnCloseMatch));
    }
    if (Health::ICharacterHealth* health = m_characterHealth.Get()) {
        health->ValueSet() -= Health::ICharacterHealth::ValueCallback::From(this, &BotPlayer::OnValueSet);
        health->DamageTaken() -= Health::ICharacterHealth::DamageCallback::From(this, &BotPlayer::OnDamageTaken);
        health->Died() -= Health::ICharacterHealth::DiedCallback::From(this, &BotPlayer::OnDied);
    }
}

void BotPlayer::Update() {
    // Not injected: no settings to time a life by.
    if (!m_config) {
        return;
    }
    const auto& settings = m_config->Settings();
    switch (m_botPlayerState) {
        case BotPlayerState::Playing:
            // The collector is tested first, so the execution handler is not asked when there is
            // nothing to run. Crates are checked only in the frames where ExecuteUpdate returns
            // true.
            if (m_crateCollector && UpdateExecutionHandler()->ExecuteUpdate()) {
                m_crateCollector->CheckCrates(GetTransform(), nullptr);
            }
            break;
        case BotPlayerState::WaitingToRespawn:
            if (m_secondsInCurrentState >= settings.secondsDelayToShowRespawn) {
                SwitchBotPlayerState(BotPlayerState::Respawning);
            }
            break;
        case BotPlayerState::Respawning:
            // The counter restarts at 0 on entry and the entering frame already adds its time.
            // With a setting of 1 s and frames of 0.25 s, the following frames read 0.25, 0.5,
            // 0.75 and 1.0, so the fourth one switches. A setting of 0 switches at the next check.
            if (m_secondsInCurrentState >= settings.secondsToRespawnPlayer) {
                SwitchBotPlayerState(BotPlayerState::Respawned);
            }
            break;
        case BotPlayerState::Respawned:
            // Respawned lasts until the next Update, so the colliders return only after the bot
            // has been moved to its new position.
            SwitchBotPlayerState(BotPlayerState::Playing);
            break;
        case BotPlayerState::Unknown:
        case BotPlayerState::Inactive:
            break;
    }
    // After the switch: the frame that enters a state counts toward it.
    m_secondsInCurrentState += GetTime().DeltaTime();
}

// Does the work of entering a state, then records it. The state is assigned at the end because the
// Playing case still needs to see the previous one. Switching to the state the bot is already in
// restarts its timer too.
void BotPlayer::SwitchBotPlayerState(BotPlayerState state) {
    switch (state) {
        case BotPlayerState::Playing:
            // Only a respawn turns the colliders back on; entering Playing from another state
            // leaves them as they are.
            if (m_botPlayerState == BotPlayerState::Respawned) {
                SetColliders(true);
            }
            break;
        case BotPlayerState::WaitingToRespawn:
        case BotPlayerState::Inactive:
            // A dead or inactive bot should neither block movement nor stop bullets. After a death
            // they stay off through Respawning and Respawned.
            SetColliders(false);
            break;
        case BotPlayerState::Respawned:
            Restore();
            if (Health::ICharacterHealth* health = m_characterHealth.Get()) {
                health->Restore(false);
            }
            if (Animations::ICharacterAnimation* animation = CharacterAnimation().Get()) {
                animation->Restore();
            }
            // The identity rotation, as glm takes w first; it clears whatever turn the bot had
            // when it died.
            GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            if (m_charactersSpawner) {
                // The colliders are still off here, so the jump to the new place happens without
                // them. Without a spawner the bot comes back where it died.
                GetTransform().SetPosition(m_charactersSpawner->GetRespawnPosition(m_playerId, m_teamId));
            }
            break;
        case BotPlayerState::Respawning:
        case BotPlayerState::Unknown:
            break;
    }
    m_botPlayerState = state;
    m_secondsInCurrentState = 0.0f;
}

void BotPlayer::SetColliders(bool enabled) {
    if (engine::physics::CharacterController* controller = m_parts.characterController.Get()) {
        controller->SetEnabled(enabled);
    }
    if (engine::physics::CapsuleCollider* collider = m_parts.bulletCollider.Get()) {
        collider->SetEnabled(enabled);
    }
}

// Redraws the health bar from the current health. The flag is passed on to the canvas: true for
// damage taken, false for a value that was simply set.
void BotPlayer::UpdateHealth(bool delayDamage) {
    const Health::ICharacterHealth* health = m_characterHealth.Get();
    UI::CharacterCanvas* canvas = m_parts.characterCanvas.Get();
    if (!health || !canvas) {
        return;
    }
    const float full = health->FullValue();
    // 30 of 120 fills 0.25 of the bar and 130 of 120 is cut to 1. A full value of 0 gives an empty
    // bar instead of a division by zero.
    const float fill = full > 0.0f ? std::clamp(health->CurrentValue() / full, 0.0f, 1.0f) : 0.0f;
    canvas->SetHealthFillAmount(fill, delayDamage);
}

void BotPlayer::OnCloseMatch(CloseMatchEvent /*event*/) {
    // Update has no transition out of Inactive, so a respawn that was under way stops here.
    SwitchBotPlayerState(BotPlayerState::Inactive);
}

void BotPlayer::OnValueSet(float /*value*/) {
    UpdateHealth(false);
}

void BotPlayer::OnDamageTaken(float /*damage*/, const Data::ShooterInformation& /*shooterInformation*/) {
    UpdateHealth(true);
}

void BotPlayer::OnDied(bool /*autoDestroyWhenDead*/, const Data::ShooterInformation& shooterInformation) {
    // Switched before the event is sent, so listeners that look at the bot find it already out of
    // play with its colliders off.
    SwitchBotPlayerState(m_respawnEnabled ? BotPlayerState::WaitingToRespawn : BotPlayerState::Inactive);
    if (m_vibrationService) {
        const auto& settings = m_config->Settings();
        // The shooter's id is optional; an empty one does not equal the wrapped local id, so a
        // death without a known shooter gets the battle log vibration.
        const bool localPlayerKill = shooterInformation.CharacterId() == std::optional<std::string>(LOCAL_PLAYER_ID);
        m_vibrationService->Vibrate(localPlayerKill ? settings.hapticKillOpponent : settings.hapticBattleLogEntry);
    }
    if (m_eventBus) {
        BotPlayerDiedEvent died;
        died.characterId = m_playerId;
        died.shooterInformation = shooterInformation;
        m_eventBus->Send(died);
    }
}

void BotPlayer::EnterRagdollState() {
    // Outside Playing the colliders belong to the state machine. If the bot dies as a ragdoll,
    // ExitRagdollState finds WaitingToRespawn and leaves them off, so the body does not become
    // solid again before the respawn.
    if (m_botPlayerState == BotPlayerState::Playing) {
        SetColliders(false);
    }
}

void BotPlayer::ExitRagdollState() {
    if (m_botPlayerState == BotPlayerState::Playing) {
        SetColliders(true);
    }
}

void BotPlayer::OnDestroy() {
    CharacterControls::OnDestroy();
    // Null when Construct never ran. The chooser holds its own shared pointer to the service, so
    // it can still remove its listeners after this.
    if (m_weaponService) {
        m_weaponService->Dispose();
    }
    if (m_crateCollector) {
        m_crateCollector->Dispose();
    }
    ManageListeners(false);
}

}  // namespace GRVN::Game::Characters::BotPlayer
