#pragma once

#include "engine/assets/AssetReference.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

// The briefcase carrier's object template; an empty reference leaves the money chase without
// carriers (each spawn is logged and yields nothing).
struct CarrierSkinsSettings {
    engine::assets::AssetReference SkinAssetReference;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
