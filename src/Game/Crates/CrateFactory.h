#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "Game/Crates/CrateType.h"
#include "Game/Crates/SpawnedCrate.h"
#include "engine/async/Task.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Crates {

// Makes a crate of the game scene through the scene's container at `position`, unrotated,
// under `parent` (the scene's root when that is gone), and sets it up. `id` names the weapon of
// a weapon crate and is not read for a medkit. A crate that cannot be made is logged and
// yields no crate; the caller goes on without it.
class CrateFactory {
public:
    virtual ~CrateFactory() = default;
    virtual engine::Task<SpawnedCrate> Create(CrateType crateType, std::string id, glm::vec3 position,
                                              engine::TransformRef parent) = 0;
};

}  // namespace GRVN::Game::Crates
