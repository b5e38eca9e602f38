#pragma once

#include <glm/glm.hpp>
#include <string>

#include "Game/GameModes/ChasingMoney/Guards/SpawnedGuard.h"
#include "engine/async/Task.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::GameModes::ChasingMoney::Guards {

// Makes a guard through the scene's container at `position`, unrotated, under `parent`, so that
// its Construct runs, and binds it to the carrier of `carrierId`. On failure it logs and yields
// no guard.
class BotGuardFactory {
public:
    virtual ~BotGuardFactory() = default;
    virtual engine::Task<SpawnedGuard> Create(std::string carrierId, glm::vec3 position,
                                              engine::TransformRef parent) = 0;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
