#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace GRVN::Game::Characters::Spawner {

// The living street characters of a game scene, police and civilians, in spawn order.
class IBotsProviderService {
public:
    virtual ~IBotsProviderService() = default;

    virtual const std::vector<engine::Ref<engine::GameObject>>& SpawnedBots() const = 0;
};

}  // namespace GRVN::Game::Characters::Spawner
