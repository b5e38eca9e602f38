#pragma once

#include <string>

#include "QModules/EventsManager/IEvent.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace GRVN::Game::Scene::Events {

// A player's object is going; the registries forget the player.
struct PlayerDespawnedEvent : QModules::EventsManager::IEvent {
    std::string clientId;
    engine::Ref<engine::GameObject> playerObject;
};

}  // namespace GRVN::Game::Scene::Events
