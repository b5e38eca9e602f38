#pragma once

#include <glm/glm.hpp>
#include <string>

#include "Game/Characters/BotPlayer/PlayerSkinType.h"
#include "Game/Characters/BotPlayer/SpawnedBotPlayer.h"
#include "engine/async/Task.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Characters::BotPlayer {

// Makes a bot player of a skin type through the scene's container at `position`, unrotated,
// under `parent`, so that its Construct runs, and gives it `playerId`. On failure it logs and
// yields no bot.
class BotPlayerFactory {
public:
    virtual ~BotPlayerFactory() = default;
    virtual engine::Task<SpawnedBotPlayer> Create(PlayerSkinType skinType, glm::vec3 position,
                                                  engine::TransformRef parent, std::string playerId) = 0;
};

}  // namespace GRVN::Game::Characters::BotPlayer
