/*
 * Adapts the shared team spawner to the money chase by supplying the match's shape and by adding
 * one step after a player object has spawned. Both overrides draw on the same config service, but
 * the shape is cached while the cash-losing percent is read at the time of the spawn.
 */
#include "Game/GameModes/Teams/ChasingMoneyCharactersSpawner.h"

#include <utility>

#include "Game/Characters/Main/LocalCharacterControls.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "engine/core/GameObject.h"

namespace GRVN::Game::GameModes::Teams {

ChasingMoneyCharactersSpawner::ChasingMoneyCharactersSpawner(
    engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
    std::shared_ptr<Characters::BotPlayer::BotPlayerFactory> botPlayerFactory,
    std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
    std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
    std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
    std::shared_ptr<Services::Configs::Config> config, std::shared_ptr<engine::di::Container> container,
    engine::Ref<Level::IGameLevel> gameLevel, std::shared_ptr<engine::Random> random,
    std::shared_ptr<Services::GameModes::ChasingMoney::IChasingMoneyConfigService> configService,
    Characters::Main::PlayerMainSkinSettings playerMainSkinSettings)
    : TeamCharactersSpawner(
          TeamSpawnerServices{std::move(gameSceneProviders), std::move(botPlayerFactory), std::move(eventBus),
                              std::move(assetReferenceService), std::move(playersProviderService), std::move(config),
                              container, std::move(gameLevel), std::move(random)},
          std::move(playerMainSkinSettings)),
      m_configService(std::move(configService)) {}

// Caching keeps the team count, team size and spawn positions consistent with each other across
// calls, even if the service's current match changes later.
MatchSpawnData ChasingMoneyCharactersSpawner::CurrentMatchSpawnData() {
    if (!m_spawnMatchData) {
        const auto match = m_configService->CurrentMatch();
        m_spawnMatchData = MatchSpawnData{match.NumberOfTeams, match.NumberOfMembersPerTeam, match.TeamsSpawnPositions};
    }
    return *m_spawnMatchData;
}

void ChasingMoneyCharactersSpawner::PlayerObjectSpawned(const std::string& playerClientId,
                                                        engine::GameObject& playerObject) {
    // The base handling runs first and for every player, bots included; the early return below
    // skips only the money step.
    TeamCharactersSpawner::PlayerObjectSpawned(playerClientId, playerObject);
    if (playerClientId != LOCAL_PLAYER_ID) {
        return;
    }
    // If the object carries no such controls, the percent is not applied and the spawn goes on.
    if (engine::Ref<Characters::Main::LocalCharacterControls> controls =
            playerObject.GetComponent<Characters::Main::LocalCharacterControls>()) {
        // Read from the service because the cached spawn data is built without this percent.
        controls->SetCashLosingPercent(m_configService->CurrentMatch().CashLosingPercent);
    }
}

}  // namespace GRVN::Game::GameModes::Teams
