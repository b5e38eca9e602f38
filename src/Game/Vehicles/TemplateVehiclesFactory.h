#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Vehicles/VehiclesFactory.h"

namespace engine {
class Random;
}
namespace engine::di {
class Container;
}
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}
namespace GRVN::Services::Configs {
class Config;
}
namespace GRVN::Utils {
class AssetReferenceTable;
}

namespace GRVN::Game::Vehicles {

// The vehicles factory of a game scene: the model's template from the scene's vehicles table
// (an empty model id: the table's entry at a random index), loaded by its reference and made
// through the scene's container. Each vehicle made is named after its template with "_" and a
// running number of the scene, counted in the order the loads finish, and configured with the
// settings' vehiclesSpeed, vehiclesAcceleration, vehiclesBrakeForce, vehiclesCurveRadius and
// vehiclesCurveStep, and, when it damages characters, vehiclesMinSpeedToDamage,
// vehiclesMinSpeedToRagdoll, vehiclesRadgollImpulseMultiplier and vehiclesDamageMultiplier. A
// model the table lacks yields nothing; a template that does not load, or a vehicle that finds
// no place on its path (it is destroyed again), yields no vehicle with the reference.
class TemplateVehiclesFactory : public VehiclesFactory, public std::enable_shared_from_this<TemplateVehiclesFactory> {
public:
    TemplateVehiclesFactory(std::weak_ptr<engine::di::Container> container,
                            std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                            std::shared_ptr<const Utils::AssetReferenceTable> vehiclesTable,
                            std::shared_ptr<Services::Configs::Config> config, std::shared_ptr<engine::Random> random);

    engine::Task<SpawnedVehicle> Create(std::string vehicleModel, engine::Ref<Level::Paths::PredefinedPath> path,
                                        engine::TransformRef spawnKeyPoint, glm::quat spawnOrientation,
                                        engine::TransformRef parent) override;

    // Vehicles made so far in this scene.
    int32_t SpawnedVehicles() const { return m_spawnedVehicles; }

private:
    // One vehicle asked for. Held in a record so that a path gone while its template loads
    // still lets the load end with its reference (a coroutine ends at once when a handle it
    // takes goes).
    struct Order {
        std::string vehicleModel;
        engine::assets::AssetReference reference;
        engine::Ref<Level::Paths::PredefinedPath> path;
        engine::TransformRef spawnKeyPoint;
        glm::quat spawnOrientation;
        engine::TransformRef parent;
    };

    static engine::Task<SpawnedVehicle> Make(std::shared_ptr<TemplateVehiclesFactory> self, Order order);

    std::weak_ptr<engine::di::Container> m_container;
    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assets;
    std::shared_ptr<const Utils::AssetReferenceTable> m_vehiclesTable;
    std::shared_ptr<Services::Configs::Config> m_config;
    std::shared_ptr<engine::Random> m_random;
    int32_t m_spawnedVehicles = 0;
};

}  // namespace GRVN::Game::Vehicles
