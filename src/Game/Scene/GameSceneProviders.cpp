/*
 * Subscribes the providers to the local player's spawn event and stores the transform each event
 * brings.
 */
#include "Game/Scene/GameSceneProviders.h"

namespace GRVN::Game::Scene {

using Characters::Main::Events::MainCharacterSpawnedEvent;
using QModules::EventsManager::IEventBus;

void GameSceneProviders::Construct(std::shared_ptr<IEventBus> eventBus) {
    m_eventBus = std::move(eventBus);
}

void GameSceneProviders::Initialize() {
    ManageListeners(true);
}

void GameSceneProviders::Dispose() {
    ManageListeners(false);
}

void GameSceneProviders::ManageListeners(bool add) {
    // Repeated calls do nothing, so Dispose followed by OnDestroy unsubscribes once. The bus is
    // tested because the component can be destroyed before Construct gave it one.
    if (add == m_listenersAdded || !m_eventBus) {
        return;
    }
    m_listenersAdded = add;
    // Built from the same object and method both times, so the removal matches the callback that
    // was added.
    auto callback =
        IEventBus::Callback<MainCharacterSpawnedEvent>::From(this, &GameSceneProviders::OnMainCharacterSpawned);
    if (add) {
        m_eventBus->AddListener<MainCharacterSpawnedEvent>(callback);
    } else {
        m_eventBus->RemoveListener<MainCharacterSpawnedEvent>(callback);
    }
}

void GameSceneProviders::OnMainCharacterSpawned(const MainCharacterSpawnedEvent& spawned) {
    m_mainCharacterTransform = spawned.mainCharacterTransform;
}

}  // namespace GRVN::Game::Scene
