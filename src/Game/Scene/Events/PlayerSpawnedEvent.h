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

// A mode spawner made a player character: the local player ("0") or a bot player.
struct PlayerSpawnedEvent : QModules::EventsManager::IEvent {
    std::string clientId;
    engine::Ref<engine::GameObject> playerObject;
    // Empty outside the team modes.
    std::optional<int32_t> teamId;
};

}  // namespace GRVN::Game::Scene::Events
