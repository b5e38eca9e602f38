#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace GRVN::Services::GameModes::Common {

// The living briefcase carriers and guards of a match, by id; a mode without carriers answers
// two empty maps.
class ICarrierBotSpawner {
public:
    using Bots = tsl::ordered_map<std::string, engine::Ref<engine::GameObject>>;

    virtual ~ICarrierBotSpawner() = default;

    virtual const Bots& SpawnedCarrierBots() const = 0;
    virtual const Bots& SpawnedGuardBots() const = 0;
};

}  // namespace GRVN::Services::GameModes::Common
