#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/Task.h"

namespace GRVN::Services::GameModes::Common {

// The game mode's spawner of the local player and the bots.
class ICharactersSpawner {
public:
    using SpawnPositionsMap = std::unordered_map<std::string, std::vector<glm::vec3>>;

    virtual ~ICharactersSpawner() = default;

    // Every spawned player's respawn points by player id; filled by Spawn.
    virtual const SpawnPositionsMap& SpawnPositions() const = 0;
    // Where the player `playerId` of team `teamId` reappears; the local player asks with "0", 0.
    virtual glm::vec3 GetRespawnPosition(const std::string& playerId, int32_t teamId) = 0;
    // Creates the match's players; completes once the local player and the bots exist. The
    // game controller awaits it once, at match start.
    virtual engine::Task<> Spawn() = 0;
};

}  // namespace GRVN::Services::GameModes::Common
