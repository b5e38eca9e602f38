#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace GRVN::Game::Scene {

// The spawned players of a game scene, the local player ("0") and the bot players alike, by
// player id in the order they were registered; the first registration of an id stays.
class IPlayersProviderService {
public:
    using Players = tsl::ordered_map<std::string, engine::Ref<engine::GameObject>>;

    virtual ~IPlayersProviderService() = default;

    virtual const Players& SpawnedPlayers() const = 0;
    // Gives `enabled` to every registered player whose object carries an IRespawnSwitch (the
    // bot players); the others, the local player among them, are left alone.
    virtual void SetRespawnEnabled(bool enabled) = 0;
};

}  // namespace GRVN::Game::Scene
