/*
 * Supplies the common team spawner with the shape of a team deathmatch, read from that mode's
 * configuration service. The constructor passes the shared services to the base, and the base asks
 * for the shape when it is initialised.
 */
#include "Game/GameModes/Teams/TeamDeathMatchCharactersSpawner.h"

#include <utility>

#include "Services/GameModes/TeamDeathMatch/ITeamDeathMatchConfigService.h"

namespace GRVN::Game::GameModes::Teams {

// The container arrives as a shared pointer but is stored as a weak one, so the spawner does not
// keep it alive.
TeamDeathMatchCharactersSpawner::TeamDeathMatchCharactersSpawner(
    engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
    std::shared_ptr<Characters::BotPlayer::BotPlayerFactory> botPlayerFactory,
    std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
    std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
    std::shared_ptr<Scene::IPlayersProviderService> playersProviderService,
    std::shared_ptr<Services::Configs::Config> config, std::shared_ptr<engine::di::Container> container,
    engine::Ref<Level::IGameLevel> gameLevel, std::shared_ptr<engine::Random> random,
    std::shared_ptr<Services::GameModes::TeamDeathMatch::ITeamDeathMatchConfigService> configService,
    Characters::Main::PlayerMainSkinSettings playerMainSkinSettings)
    : TeamCharactersSpawner(
          TeamSpawnerServices{std::move(gameSceneProviders), std::move(botPlayerFactory), std::move(eventBus),
                              std::move(assetReferenceService), std::move(playersProviderService), std::move(config),
                              container, std::move(gameLevel), std::move(random)},
          std::move(playerMainSkinSettings)),
      m_configService(std::move(configService)) {}

MatchSpawnData TeamDeathMatchCharactersSpawner::CurrentMatchSpawnData() {
    // The match is read once and kept, so initialising again yields the same shape. The result is
    // a copy: spawn points the base fills in do not reach the kept value.
    if (!m_spawnMatchData) {
        const auto match = m_configService->CurrentMatch();
        m_spawnMatchData = MatchSpawnData{match.NumberOfTeams, match.NumberOfMembersPerTeam, match.TeamsSpawnPositions};
    }
    return *m_spawnMatchData;
}

}  // namespace GRVN::Game::GameModes::Teams
