#pragma once

#include "engine/assets/AssetReference.h"

namespace GRVN::Game::GameModes::ChasingMoney::Guards {

// The guard's object template; an empty reference leaves the money chase without guards.
struct GuardSkinsSettings {
    engine::assets::AssetReference SkinAssetReference;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Guards
