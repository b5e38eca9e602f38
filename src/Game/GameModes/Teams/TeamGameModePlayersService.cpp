/*
 * Keeps two views of the same membership, ids by team and team by id, from events on the bus. Both
 * handlers change the two maps together, so a player is listed under the team its own entry names.
 * Initialize has to run before players spawn, since earlier events are not caught up.
 */
#include "Game/GameModes/Teams/TeamGameModePlayersService.h"

#include <algorithm>
#include <utility>

#include "Game/Scene/Events/PlayerDespawnedEvent.h"
#include "Game/Scene/Events/PlayerSpawnedEvent.h"
#include "QModules/EventsManager/IEventBus.h"

namespace GRVN::Game::GameModes::Teams {

using QModules::EventsManager::IEventBus;

TeamGameModePlayersService::TeamGameModePlayersService(std::shared_ptr<IEventBus> eventBus)
    : m_eventBus(std::move(eventBus)) {}

// The listeners point at this object, so they must go even if Dispose was not called; after a
// Dispose this does nothing.
TeamGameModePlayersService::~TeamGameModePlayersService() {
    ManageListeners(false);
}

void TeamGameModePlayersService::Initialize() {
    m_teamPlayerIds.clear();
    m_playerTeamIds.clear();
    ManageListeners(true);
}

void TeamGameModePlayersService::Dispose() {
    ManageListeners(false);
    m_teamPlayerIds.clear();
    m_playerTeamIds.clear();
}

// The flag makes repeated calls harmless: a second Initialize does not add the listeners twice.
// Removal builds its callbacks from the same object and methods as adding did.
void TeamGameModePlayersService::ManageListeners(bool add) {
    if (add == m_listenersAdded || !m_eventBus) {
        return;
    }
    m_listenersAdded = add;
    const auto spawned = IEventBus::Callback<Scene::Events::PlayerSpawnedEvent>::From(
        this, &TeamGameModePlayersService::OnPlayerSpawned);
    const auto despawned = IEventBus::Callback<Scene::Events::PlayerDespawnedEvent>::From(
        this, &TeamGameModePlayersService::OnPlayerDespawned);
    if (add) {
        m_eventBus->AddListener<Scene::Events::PlayerSpawnedEvent>(spawned);
        m_eventBus->AddListener<Scene::Events::PlayerDespawnedEvent>(despawned);
    } else {
        m_eventBus->RemoveListener<Scene::Events::PlayerSpawnedEvent>(spawned);
        m_eventBus->RemoveListener<Scene::Events::PlayerDespawnedEvent>(despawned);
    }
}

void TeamGameModePlayersService::OnPlayerSpawned(Scene::Events::PlayerSpawnedEvent event) {
    if (!event.teamId) {
        return;
    }
    // A repeated event must not list the player twice, nor move it to another team.
    if (!m_playerTeamIds.try_emplace(event.clientId, *event.teamId).second) {
        return;
    }
    m_teamPlayerIds[*event.teamId].push_back(event.clientId);
}

void TeamGameModePlayersService::OnPlayerDespawned(Scene::Events::PlayerDespawnedEvent event) {
    const auto known = m_playerTeamIds.find(event.clientId);
    if (known == m_playerTeamIds.end()) {
        return;
    }
    // Copied before the erase, which invalidates the iterator.
    const int32_t teamId = known->second;
    m_playerTeamIds.erase(known);
    if (m_teamPlayerIds.count(teamId) == 0) {
        return;
    }
    std::vector<std::string>& ids = m_teamPlayerIds[teamId];
    const auto listed = std::find(ids.begin(), ids.end(), event.clientId);
    if (listed != ids.end()) {
        ids.erase(listed);
    }
    // A team leaves the map with its last player, so the map holds no empty teams.
    if (ids.empty()) {
        m_teamPlayerIds.erase(teamId);
    }
}

}  // namespace GRVN::Game::GameModes::Teams
