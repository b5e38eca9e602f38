#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "QModules/EventsManager/IEvent.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace GRVN::Game::Scene::Events {

// A mode's spawner made a player's object; the registries learn the player. `teamId` is empty
// outside the team modes.
struct PlayerSpawnedEvent : QModules::EventsManager::IEvent {
    std::string clientId;
    engine::Ref<engine::GameObject> playerObject;
    std::optional<int32_t> teamId;
};

}  // namespace GRVN::Game::Scene::Events
