#pragma once

#include <glm/glm.hpp>

#include "Game/Characters/NPC/Civilians/CivilianSkinType.h"
#include "Game/Characters/NPC/Spawner/SpawnedStreetCharacter.h"
#include "engine/async/Task.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Characters::NPC::Spawner {

// Makes a civilian through the scene's container at `position`, unrotated, under `parent`, so
// that its Construct runs. `Unknown` asks for a random skin. On failure it logs and yields no
// character.
class BotCivilianFactory {
public:
    virtual ~BotCivilianFactory() = default;
    virtual engine::Task<SpawnedStreetCharacter> Create(Civilians::CivilianSkinType skin, glm::vec3 position,
                                                        engine::TransformRef parent) = 0;
};

}  // namespace GRVN::Game::Characters::NPC::Spawner
