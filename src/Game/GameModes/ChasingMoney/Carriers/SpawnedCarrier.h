#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

class BotCarrier;

// What the carrier factory yields: the new carrier (empty when it could not be made) and the
// reference of the template it was made from, which the carrier spawner holds until it goes.
struct SpawnedCarrier {
    engine::Ref<BotCarrier> carrier;
    engine::assets::AssetReference assetReference;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
