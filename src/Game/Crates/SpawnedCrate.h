#pragma once

#include "Game/Crates/BaseCrate.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Crates {

// What the crate factory yields: the new crate (empty when it could not be made) and the
// reference of the template it was made from (empty when there was none). Whoever asked for
// the crate owns the reference, also for a template that failed to load, and releases it
// through the asset-reference service when it goes.
struct SpawnedCrate {
    engine::Ref<BaseCrate> crate;
    engine::assets::AssetReference assetReference;
};

}  // namespace GRVN::Game::Crates
