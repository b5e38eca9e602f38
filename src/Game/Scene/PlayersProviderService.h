#pragma once

#include <memory>
#include <tuple>

#include "Game/Scene/IPlayersProviderService.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace QModules::EventsManager {
class IEventBus;
}

namespace GRVN::Game::Scene {

namespace Events {
struct PlayerDespawnedEvent;
struct PlayerSpawnedEvent;
}  // namespace Events

// The registry of spawned players, fed from Initialize until Dispose by the spawn and despawn
// events:
// - a spawn registers its object under its id; a spawn for an id already held is ignored while
//   the held object lives, but takes the place of one that is gone or being destroyed, so a
//   player made anew (the local player coming back) is registered again whichever of its new
//   spawn and its old object's despawn comes first;
// - a despawn removes its id only when the registered object is the despawned one.
// Bot players respawn in place and send no despawn, so they stay registered, dead or alive.
class PlayersProviderService : public IPlayersProviderService,
                               public engine::di::IInitializable,
                               public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<IPlayersProviderService, engine::di::IInitializable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<QModules::EventsManager::IEventBus>;

    explicit PlayersProviderService(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus);

    void Initialize() override;
    // Also empties the registry.
    void Dispose() override;

    const Players& SpawnedPlayers() const override { return m_spawnedPlayers; }
    void SetRespawnEnabled(bool enabled) override;

private:
    void ManageListeners(bool add);
    void OnPlayerSpawned(const Events::PlayerSpawnedEvent& spawned);
    void OnPlayerDespawned(const Events::PlayerDespawnedEvent& despawned);

    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    Players m_spawnedPlayers;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::Scene
