#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "Game/Vehicles/SpawnedVehicle.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Level::Paths {
class PredefinedPath;
}

namespace GRVN::Game::Vehicles {

// Makes a vehicle of the template `vehicleModel` names (an empty id asks for a random one)
// through the scene's container at the spawn key point's position, unrotated, under `parent`,
// gives it its path, key point and heading and configures it, so it starts aligned to its
// path at rest. On failure it logs and yields no vehicle.
class VehiclesFactory {
public:
    virtual ~VehiclesFactory() = default;
    virtual engine::Task<SpawnedVehicle> Create(std::string vehicleModel,
                                                engine::Ref<Level::Paths::PredefinedPath> path,
                                                engine::TransformRef spawnKeyPoint, glm::quat spawnOrientation,
                                                engine::TransformRef parent) = 0;
};

}  // namespace GRVN::Game::Vehicles
