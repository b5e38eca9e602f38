/*
 * Keeps the registry of spawned players up to date from the spawn and despawn events on the bus,
 * between Initialize and Dispose. Both handlers compare objects as well as ids, so events for an
 * earlier object of a player do not disturb the entry of a newer one.
 */
#include "Game/Scene/PlayersProviderService.h"

#include <string>
#include <vector>

#include "Game/Scene/Events/PlayerDespawnedEvent.h"
#include "Game/Scene/Events/PlayerSpawnedEvent.h"
#include "Game/Scene/IRespawnSwitch.h"
#include "QModules/EventsManager/IEventBus.h"
#include "engine/core/GameObject.h"

namespace GRVN::Game::Scene {

using Events::PlayerDespawnedEvent;
using Events::PlayerSpawnedEvent;
using QModules::EventsManager::IEventBus;

PlayersProviderService::PlayersProviderService(std::shared_ptr<IEventBus> eventBus) : m_eventBus(std::move(eventBus)) {}

void PlayersProviderService::Initialize() {
    m_spawnedPlayers.clear();
    ManageListeners(true);
}

void PlayersProviderService::Dispose() {
    // Unsubscribes before clearing, so no later event can put a player back into the emptied
    // registry.
    ManageListeners(false);
    m_spawnedPlayers.clear();
}

void PlayersProviderService::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    auto spawned = IEventBus::Callback<PlayerSpawnedEvent>::From(this, &PlayersProviderService::OnPlayerSpawned);
    auto despawned = IEventBus::Callback<PlayerDespawnedEvent>::From(this, &PlayersProviderService::OnPlayerDespawned);
    if (add) {
        m_eventBus->AddListener<PlayerSpawnedEvent>(spawned);
        m_eventBus->AddListener<PlayerDespawnedEvent>(despawned);
    } else {
        m_eventBus->RemoveListener<PlayerSpawnedEvent>(spawned);
        m_eventBus->RemoveListener<PlayerDespawnedEvent>(despawned);
    }
}

void PlayersProviderService::SetRespawnEnabled(bool enabled) {
    // A switch may act on the scene; the registry's handles are taken first so it cannot
    // change under the walk.
    std::vector<engine::Ref<IRespawnSwitch>> switches;
    for (const auto& [clientId, object] : m_spawnedPlayers) {
        if (const engine::GameObject* player = object.Get()) {
            if (auto respawn = player->GetComponent<IRespawnSwitch>()) {
                switches.push_back(respawn);
            }
        }
    }
    for (const engine::Ref<IRespawnSwitch>& respawn : switches) {
        // Tested again because switching one player may have destroyed the object of another one
        // later in the list.
        if (IRespawnSwitch* target = respawn.Get()) {
            target->SetRespawnEnabled(enabled);
        }
    }
}

void PlayersProviderService::OnPlayerSpawned(const PlayerSpawnedEvent& spawned) {
    auto found = m_spawnedPlayers.find(spawned.clientId);
    if (found == m_spawnedPlayers.end()) {
        m_spawnedPlayers.emplace(spawned.clientId, spawned.playerObject);
        return;
    }
    // An entry gives way only when its object is gone or marked destroyed; a second spawn for a
    // living player is ignored. The new object goes into the existing entry, so the player keeps
    // the place in the order. Writing goes through value() because the map's iterators give const
    // access otherwise.
    const engine::GameObject* held = found->second.Get();
    if (!held || held->IsDestroyed()) {
        found.value() = spawned.playerObject;
    }
}

void PlayersProviderService::OnPlayerDespawned(const PlayerDespawnedEvent& despawned) {
    const auto found = m_spawnedPlayers.find(despawned.clientId);
    // The object must match too. If "7" was registered again with object B after A was destroyed,
    // a late despawn of A finds B and leaves it. The erase keeps the order of the remaining
    // players, which unordered_erase would not.
    if (found != m_spawnedPlayers.end() && found->second == despawned.playerObject) {
        m_spawnedPlayers.erase(found);
    }
}

}  // namespace GRVN::Game::Scene
