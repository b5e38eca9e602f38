#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "Game/Characters/NPC/Spawner/SpawnedStreetCharacter.h"
#include "engine/async/Task.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Characters::NPC::Spawner {

// Makes a police of a random skin allowed at `policeLevel` through the scene's container at
// `position`, unrotated, under `parent`. On failure it logs and yields no character.
class BotPoliceFactory {
public:
    virtual ~BotPoliceFactory() = default;
    virtual engine::Task<SpawnedStreetCharacter> Create(int32_t policeLevel, glm::vec3 position,
                                                        engine::TransformRef parent) = 0;
};

}  // namespace GRVN::Game::Characters::NPC::Spawner
