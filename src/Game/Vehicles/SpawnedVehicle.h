#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Ref.h"

namespace GRVN::Game::Vehicles {

class VehicleOnPredefinedPath;

// What the vehicles factory yields: the new vehicle (empty when none was made) and the
// reference of the template it came from (empty when no template was found), which the one who
// asked holds and releases when it goes, also when no vehicle was made.
struct SpawnedVehicle {
    engine::Ref<VehicleOnPredefinedPath> vehicle;
    engine::assets::AssetReference assetReference;
};

}  // namespace GRVN::Game::Vehicles
