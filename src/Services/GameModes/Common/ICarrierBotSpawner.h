#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace GRVN::Services::GameModes::Common {

// The living briefcase carriers of a match by id (the carrier object's name), and the guards
// whose objects still exist by object name; a mode without carriers answers two empty maps.
class ICarrierBotSpawner {
public:
    using Bots = tsl::ordered_map<std::string, engine::Ref<engine::GameObject>>;

    virtual ~ICarrierBotSpawner() = default;

    virtual const Bots& SpawnedCarrierBots() const = 0;
    virtual const Bots& SpawnedGuardBots() const = 0;
    // The range, both ends included, of the money each guard spawned from now on drops when
    // killed; a maximum of 0 or less leaves them without money.
    virtual void SetGuardsMoneyAmountToSpawnOnDeath(int32_t minAmount, int32_t maxAmount) = 0;
};

}  // namespace GRVN::Services::GameModes::Common
