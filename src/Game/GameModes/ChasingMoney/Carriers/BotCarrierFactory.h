#pragma once

#include <glm/glm.hpp>

#include "Game/GameModes/ChasingMoney/Carriers/SpawnedCarrier.h"
#include "Services/Levels/Data/CarrierInfo.h"
#include "engine/async/Task.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

// Makes a briefcase carrier through the scene's container at `position`, unrotated, under
// `parent`, so that its Construct runs, and gives it `carrierInfo` (BotCarrier::Init). On
// failure it logs and yields no carrier.
class BotCarrierFactory {
public:
    virtual ~BotCarrierFactory() = default;
    virtual engine::Task<SpawnedCarrier> Create(Services::Levels::Data::CarrierInfo carrierInfo, glm::vec3 position,
                                                engine::TransformRef parent) = 0;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
