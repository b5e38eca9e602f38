/*
 * Creates vehicles in two stages. Create finds the template's reference at once and, if there is
 * one, starts Make, a coroutine that loads the template, instantiates it through the container and
 * sets the vehicle up. Each failure after the lookup still hands the reference back, so that the
 * caller can release it. The vehicle itself is filled in only when it has been placed on its path.
 * m_spawnedVehicles is shared by all running loads and supplies the number in each name.
 */
#include "Game/Vehicles/TemplateVehiclesFactory.h"

#include <optional>
#include <utility>

#include "Game/Level/Paths/PredefinedPath.h"
#include "Game/Vehicles/VehicleDamageCharacters.h"
#include "Game/Vehicles/VehicleOnPredefinedPath.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Settings/AssetReferenceTable.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pose.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

namespace GRVN::Game::Vehicles {

namespace {

void LogNotLoaded(const std::string& vehicleModel) {
    GRVNLogger::LogError("[GameInstaller] CreateVehicle: task.Result is null for vehicleModel: " + vehicleModel);
}

}  // namespace

TemplateVehiclesFactory::TemplateVehiclesFactory(std::weak_ptr<engine::di::Container> container,
                                                 std::shared_ptr<Services::Assets::IAssetReferenceService> assets,
                                                 std::shared_ptr<const Utils::AssetReferenceTable> vehiclesTable,
                                                 std::shared_ptr<Services::Configs::Config> config,
                                                 std::shared_ptr<engine::Random> random)
    : m_container(std::move(container)),
      m_assets(std::move(assets)),
      m_vehiclesTable(std::move(vehiclesTable)),
      m_config(std::move(config)),
      m_random(std::move(random)) {}

// Not a coroutine itself: the lookup runs before it returns, and only the loading is left to Make.
engine::Task<SpawnedVehicle> TemplateVehiclesFactory::Create(std::string vehicleModel,
                                                             engine::Ref<Level::Paths::PredefinedPath> path,
                                                             engine::TransformRef spawnKeyPoint,
                                                             glm::quat spawnOrientation, engine::TransformRef parent) {
    std::optional<engine::assets::AssetReference> reference;
    if (m_vehiclesTable) {
        reference = vehicleModel.empty()
                        ? m_vehiclesTable->GetElement(m_random->Range(0, m_vehiclesTable->ElementsCount()))
                        : m_vehiclesTable->GetElement(vehicleModel);
    }
    // A missing table and a model the table lacks both end here, with a task that is already
    // finished and holds an empty result.
    if (!reference) {
        GRVNLogger::LogError("[GameInstaller] CreateVehicle: asset reference is null for vehicleModel: " +
                             vehicleModel);
        return engine::Task<SpawnedVehicle>::FromResult({});
    }
    // The shared pointer keeps the factory alive while the load is pending. It requires the
    // factory itself to be owned by a std::shared_ptr.
    return Make(shared_from_this(), Order{std::move(vehicleModel), *reference, std::move(path),
                                          std::move(spawnKeyPoint), spawnOrientation, std::move(parent)});
}

// Static, with the factory and the order taken by value, so both live in the coroutine's frame.
// The references taken into the order below therefore stay valid across the co_await.
engine::Task<SpawnedVehicle> TemplateVehiclesFactory::Make(std::shared_ptr<TemplateVehiclesFactory> self, Order order) {
    const std::string& vehicleModel = order.vehicleModel;
    const engine::assets::AssetReference& reference = order.reference;
    const engine::TransformRef& spawnKeyPoint = order.spawnKeyPoint;
    // The reference is stored before the wait, so each early exit below returns it without further
    // work.
    SpawnedVehicle spawned{{}, reference};
    const std::shared_ptr<engine::assets::ObjectTemplate> loaded =
        co_await self->m_assets->LoadAssetReferenceTask<engine::assets::ObjectTemplate>(reference);
    // The container is held weakly and locked only after the load, so a pending load does not keep
    // it alive. If it has gone in the meantime, the request ends like a failed load.
    const std::shared_ptr<engine::di::Container> owner = self->m_container.lock();
    // The key point is where the vehicle is made: without it there is no place to make it.
    if (!loaded || !owner || !spawnKeyPoint) {
        LogNotLoaded(vehicleModel);
        co_return spawned;
    }
    // The quaternion is the identity (w = 1). The requested orientation is not applied here but
    // passed to the vehicle below.
    const engine::Ref<engine::GameObject> object = owner->InstantiateTemplate(
        loaded->templateName, engine::Pose{spawnKeyPoint->Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)},
        order.parent.Get());
    engine::Ref<VehicleOnPredefinedPath> vehicle =
        object ? object->GetComponent<VehicleOnPredefinedPath>() : engine::Ref<VehicleOnPredefinedPath>();
    // Covers both a failed instantiation and a template without the vehicle component. In the
    // second case the object already exists and is destroyed, so that it is not left behind in the
    // scene.
    if (!vehicle) {
        LogNotLoaded(vehicleModel);
        if (object) {
            object->GetScene().App().Scenes().Destroy(*object);
        }
        co_return spawned;
    }
    // The count is read before it is raised, so numbering starts at 0: a template object named
    // "Car" gives "Car_0", and the next one "Car_1".
    object->SetName(object->Name() + "_" + std::to_string(self->m_spawnedVehicles));
    // Path, key point and orientation are set before Configure, whose result tells whether the
    // vehicle found its place.
    vehicle->SetPath(std::move(order.path));
    vehicle->SetSpawnKeyPoint(spawnKeyPoint);
    vehicle->SetSpawnOrientation(order.spawnOrientation);
    const auto& settings = self->m_config->Settings();
    const bool placed =
        vehicle->Configure(settings.vehiclesSpeed, settings.vehiclesAcceleration, settings.vehiclesBrakeForce,
                           settings.vehiclesCurveRadius, settings.vehiclesCurveStep);
    // The component is optional: a vehicle without it is still valid and simply gets no hit
    // settings.
    if (engine::Ref<VehicleDamageCharacters> damage = object->GetComponent<VehicleDamageCharacters>()) {
        damage->Configure(settings.vehiclesMinSpeedToDamage, settings.vehiclesMinSpeedToRagdoll,
                          settings.vehiclesRadgollImpulseMultiplier, settings.vehiclesDamageMultiplier);
    }
    // Raised before the placement check, so a vehicle that is destroyed below still uses up its
    // number. If "_1" finds no place, the next vehicle is "_2".
    ++self->m_spawnedVehicles;
    if (!placed) {
        // Configure logged why; a vehicle with no place on the road does not stay in the street.
        object->GetScene().App().Scenes().Destroy(*object);
        co_return spawned;
    }
    // Set only on this path, so a non-empty vehicle in the result means that Configure succeeded.
    spawned.vehicle = std::move(vehicle);
    co_return spawned;
}

}  // namespace GRVN::Game::Vehicles
