#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Game::Scene::Events {
struct PlayerDespawnedEvent;
struct PlayerSpawnedEvent;
}  // namespace GRVN::Game::Scene::Events

namespace GRVN::Game::GameModes::Teams {

// Which player is in which team, fed by the players' spawn and despawn events from its
// initialisation to its disposal. A spawn event without a team is ignored; an id already known
// keeps its first team and is not listed again. Main thread only.
class TeamGameModePlayersService : public Services::GameModes::Common::ITeamGameModePlayersService,
                                   public engine::di::IInitializable,
                                   public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<Services::GameModes::Common::ITeamGameModePlayersService, engine::di::IInitializable,
                                  engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<QModules::EventsManager::IEventBus>;

    explicit TeamGameModePlayersService(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus);
    ~TeamGameModePlayersService() override;
    TeamGameModePlayersService(const TeamGameModePlayersService&) = delete;
    TeamGameModePlayersService& operator=(const TeamGameModePlayersService&) = delete;

    // Empties both maps and starts listening.
    void Initialize() override;
    // Stops listening and empties both maps.
    void Dispose() override;

    const TeamPlayerIdsMap& TeamPlayerIds() const override { return m_teamPlayerIds; }
    const std::unordered_map<std::string, int32_t>& PlayerTeamIds() const override { return m_playerTeamIds; }

private:
    void ManageListeners(bool add);
    void OnPlayerSpawned(Scene::Events::PlayerSpawnedEvent event);
    void OnPlayerDespawned(Scene::Events::PlayerDespawnedEvent event);

    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    TeamPlayerIdsMap m_teamPlayerIds;
    std::unordered_map<std::string, int32_t> m_playerTeamIds;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::GameModes::Teams
