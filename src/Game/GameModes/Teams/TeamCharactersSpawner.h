#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "Game/Characters/Main/PlayerMainSkinSettings.h"
#include "Game/GameModes/Teams/MatchSpawnData.h"
#include "Services/GameModes/Common/ICharactersSpawner.h"
#include "Services/GameModes/Common/OutlineMode.h"
#include "engine/assets/AssetReference.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine
namespace engine::di {
class Container;
}
namespace GRVN::Game::Characters::BotPlayer {
class BotPlayerFactory;
}
namespace GRVN::Game::Level {
class IGameLevel;
}
namespace GRVN::Game::Scene {
class IGameSceneProviders;
class IPlayersProviderService;
}  // namespace GRVN::Game::Scene
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}
namespace GRVN::Services::Configs {
class Config;
}
namespace QModules::EventsManager {
class IEventBus;
}

namespace GRVN::Game::GameModes::Teams {

// The services every team spawner takes, in the order of the concrete spawners' Inject lists.
struct TeamSpawnerServices {
    engine::Ref<Scene::IGameSceneProviders> gameSceneProviders;
    std::shared_ptr<Characters::BotPlayer::BotPlayerFactory> botPlayerFactory;
    std::shared_ptr<QModules::EventsManager::IEventBus> eventBus;
    std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService;
    std::shared_ptr<Scene::IPlayersProviderService> playersProviderService;
    std::shared_ptr<Services::Configs::Config> config;
    // Weak: the container holds the spawner.
    std::weak_ptr<engine::di::Container> container;
    engine::Ref<Level::IGameLevel> gameLevel;
    std::shared_ptr<engine::Random> random;
};

// The characters spawner of the team modes. Spawn makes the match's players team by team, one
// after another: the local player first (id "0", team 0, from PlayerMainSkinSettings, through
// the container so its controls are injected), then the bots ("1", "2", ... in spawn order,
// teammates of team 0 and enemies of every other team) through the bot-player factory. Each
// gets its team's colours and outline, "[team=t, id=n]" appended to its name, and a
// PlayerSpawnedEvent. Members of a team stand on a ring of radius 1 around the spawn point
// they draw; a player's respawn points are its team's points plus its ring offset, and
// GetRespawnPosition picks one of those with the fewest enemies near.
//
// The match's shape is read at Initialize. A team with no spawn points (also a team beyond the
// listed ones) is logged there and gets random waypoints of the level's walking paths instead.
// A bot the factory cannot make is logged and left out: Spawn goes on without it and still
// completes. A Spawn still running at Dispose stops at its next bot; a bot that arrives after
// Dispose is destroyed and its template released. Main thread only; held by the scene's
// container as a shared object.
class TeamCharactersSpawner : public Services::GameModes::Common::ICharactersSpawner,
                              public engine::di::IInitializable,
                              public engine::di::IDisposable,
                              public std::enable_shared_from_this<TeamCharactersSpawner> {
public:
    static constexpr const char* LOCAL_PLAYER_ID = "0";

    TeamCharactersSpawner(TeamSpawnerServices services,
                          Characters::Main::PlayerMainSkinSettings playerMainSkinSettings);
    ~TeamCharactersSpawner() override;
    TeamCharactersSpawner(const TeamCharactersSpawner&) = delete;
    TeamCharactersSpawner& operator=(const TeamCharactersSpawner&) = delete;

    void Initialize() override;
    // Clears the respawn points and releases the bots' templates.
    void Dispose() override;

    const SpawnPositionsMap& SpawnPositions() const override { return m_spawnPositions; }
    // An id that was not spawned is logged and answered with the origin.
    glm::vec3 GetRespawnPosition(const std::string& playerId, int32_t teamId) override;
    engine::Task<> Spawn() override;

    // The shape Spawn follows: CurrentMatchSpawnData completed at Initialize.
    const MatchSpawnData& SpawnData() const { return m_spawnData; }
    // A random point of the team's spawn points, plus the member's ring offset, which is also
    // returned on its own (zero with fewer than two members).
    std::pair<glm::vec3, glm::vec3> GetSpawnPositionForPlayer(int32_t teamIndex, int32_t playerIndexInTeam,
                                                              int32_t numberOfMembersPerTeam);
    static Services::GameModes::Common::OutlineMode GetOutlineMode(int32_t teamIndex,
                                                                   const std::string& playerClientId);

protected:
    // The match's shape as its configuration gives it.
    virtual MatchSpawnData CurrentMatchSpawnData() = 0;
    // Runs for each player made, after its team look and name and before its spawn event.
    virtual void PlayerObjectSpawned(const std::string& playerClientId, engine::GameObject& playerObject);

private:
    static engine::Task<> SpawnAll(std::shared_ptr<TeamCharactersSpawner> self);
    void CompleteSpawnData();
    engine::Ref<engine::GameObject> SpawnLocalPlayer(const glm::vec3& position);
    void FinishPlayer(engine::GameObject& playerObject, int32_t teamIndex, const std::string& playerId);
    glm::vec3 RandomWaypointPosition();

    TeamSpawnerServices m_services;
    Characters::Main::PlayerMainSkinSettings m_playerMainSkinSettings;
    MatchSpawnData m_spawnData;
    SpawnPositionsMap m_spawnPositions;
    std::unordered_map<std::string, engine::assets::AssetReference> m_loadedAssetReferences;
    bool m_disposed = false;
};

}  // namespace GRVN::Game::GameModes::Teams
