#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::GameModes::ChasingMoney::Guards {

class BotGuard;

// What the guard factory yields: the new guard (empty when it could not be made) and the
// reference of the template it was made from, which the carrier spawner holds until it goes.
struct SpawnedGuard {
    engine::Ref<BotGuard> guard;
    engine::assets::AssetReference assetReference;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
