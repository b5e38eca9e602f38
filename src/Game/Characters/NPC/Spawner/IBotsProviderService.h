#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tsl/ordered_map.h"

namespace GRVN::Game::Characters::NPC::Spawner {

// The living street characters of the game scene, by id, in the order they were registered.
class IBotsProviderService {
public:
    using SpawnedBotsMap = tsl::ordered_map<std::string, engine::Ref<engine::GameObject>>;

    virtual ~IBotsProviderService() = default;

    virtual const SpawnedBotsMap& SpawnedBots() const = 0;
};

}  // namespace GRVN::Game::Characters::NPC::Spawner
