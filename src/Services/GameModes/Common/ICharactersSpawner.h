#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace GRVN::Services::GameModes::Common {

// The game mode's spawner of the local player and the bots.
class ICharactersSpawner {
public:
    virtual ~ICharactersSpawner() = default;

    // Where the player `playerId` of team `teamId` reappears; the local player asks with "0", 0.
    virtual glm::vec3 GetRespawnPosition(const std::string& playerId, int32_t teamId) = 0;
};

}  // namespace GRVN::Services::GameModes::Common
