/*
 * Supplies what a bot that only stands there adds to the shared bot life: a progression object,
 * which sets its health and answers both level-stats queries, and its team. Construct has to run
 * first, since both queries return null until it has built that object. The team arrives later,
 * through the match-ready listener that AddListeners registers and RemoveListeners takes off.
 */
#include "Game/Characters/BotPlayer/IdleBotPlayer.h"

#include "Game/Characters/Attacks/Projectiles/IProjectilesViewLoader.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Crates/ICrateSpawner.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Game/Scene/ICamerasProvider.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/GameModes/Common/ICharactersSpawner.h"
#include "Services/GameModes/Common/TeamCharacter.h"
#include "Services/MatchPlayerProgression/MatchPlayerProgressionService.h"
#include "Services/Vibrations/IVibrationService.h"
#include "Services/Weapons/IWeaponsConfigService.h"
#include "Services/Weapons/WeaponService.h"
#include "Utils/Pools/ISceneObjectPoolFactory.h"
#include "engine/core/GameObject.h"

namespace GRVN::Game::Characters::BotPlayer {

using QModules::EventsManager::IEventBus;
using Scene::Events::GameMatchReadyEvent;

// The bus parameter goes unused because the listeners reach the bus through EventBus(). The config
// and weapon services come from accessors too, so they must be in place before this runs.
void IdleBotPlayer::Construct(std::shared_ptr<IEventBus> /*eventBus*/) {
    m_progression = std::make_shared<Services::MatchPlayerProgression::MatchPlayerProgressionService>(
        GetConfig(), WeaponsConfigService(), WeaponService());
    if (Health::ICharacterHealth* health = CharacterHealth().Get()) {
        health->Setup(static_cast<float>(m_progression->BotHealth()));
    }
    // Comes last, so that progression and health are set up when the bot enters Playing.
    SwitchBotPlayerState(BotPlayerState::Playing);
}

std::shared_ptr<Services::MatchPlayerProgression::IPlayerLevelStatsProvider> IdleBotPlayer::PlayerLevelStatsProvider()
    const {
    return m_progression;
}

std::shared_ptr<Services::MatchPlayerProgression::ICurrentWeaponLevelStatsProvider>
IdleBotPlayer::CurrentWeaponLevelStatsProvider() const {
    return m_progression;
}

void IdleBotPlayer::AddListeners() {
    BotPlayer::AddListeners();
    if (EventBus()) {
        EventBus()->AddListener<GameMatchReadyEvent>(
            IEventBus::Callback<GameMatchReadyEvent>::From(this, &IdleBotPlayer::OnGameMatchReady));
    }
}

void IdleBotPlayer::RemoveListeners() {
    BotPlayer::RemoveListeners();
    if (EventBus()) {
        // Names the same object and method as AddListeners did, which is what ties the removal to
        // that registration.
        EventBus()->RemoveListener<GameMatchReadyEvent>(
            IEventBus::Callback<GameMatchReadyEvent>::From(this, &IdleBotPlayer::OnGameMatchReady));
    }
}

void IdleBotPlayer::OnGameMatchReady(GameMatchReadyEvent /*event*/) {
    // Without a TeamCharacter on the object the team stays as it was.
    if (engine::Ref<Services::GameModes::Common::TeamCharacter> team =
            GetGameObject().GetComponent<Services::GameModes::Common::TeamCharacter>()) {
        SetTeamId(team->TeamId());
    }
}

}  // namespace GRVN::Game::Characters::BotPlayer
