/*
 * Keeps a level's traffic running by starting a set number of vehicles and replacing those that
 * finish an open path. Initialize records each path's free key points and vehicle count, then
 * starts the spawns. A spawn reserves its place in that record, waits for the factory, and then
 * either keeps the vehicle and listens for its arrival or gives the place back. An arrival frees
 * the place, destroys the vehicle and orders a new one at the path's first key point. Dispose ends
 * the cycle, and spawns still waiting at that time clean up after themselves.
 */
#include "Game/Vehicles/VehiclesSpawner.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Game/Level/IGameLevel.h"
#include "Game/Level/Paths/PredefinedPath.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "Game/Vehicles/VehicleOnPredefinedPath.h"
#include "Game/Vehicles/VehiclesFactory.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Levels/ILevelsConfigService.h"
#include "Utils/Extensions/ListExtensions.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"

namespace GRVN::Game::Vehicles {

namespace {

using Level::Paths::PredefinedPath;

// The heading from `keyPoint` toward the key point after it (the first after the last).
glm::quat TowardNextKeyPoint(const PredefinedPath& path, const engine::TransformRef& keyPoint) {
    // With key points A, B and C, B looks towards C and C towards A. A key point that is gone or
    // not on the path gives the identity rotation.
    const std::vector<engine::TransformRef>& keys = path.KeyPoints();
    const auto found = std::find(keys.begin(), keys.end(), keyPoint);
    if (found == keys.end() || !*found) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const auto next = found + 1 == keys.end() ? keys.begin() : found + 1;
    if (!*next) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    return engine::math::LookRotation((*next)->Position() - keyPoint->Position(), engine::math::UP);
}

void DestroyVehicle(VehicleOnPredefinedPath& vehicle) {
    engine::GameObject& object = vehicle.GetGameObject();
    object.GetScene().App().Scenes().Destroy(object);
}

}  // namespace

VehiclesSpawner::VehiclesSpawner(std::shared_ptr<Services::Levels::ILevelsConfigService> levelsConfigService,
                                 engine::Ref<Level::IGameLevel> gameLevel,
                                 engine::Ref<Scene::IGameSceneProviders> sceneProviders,
                                 std::shared_ptr<VehiclesFactory> vehiclesFactory,
                                 std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
                                 std::shared_ptr<engine::Random> random)
    : m_levelsConfigService(std::move(levelsConfigService)),
      m_gameLevel(std::move(gameLevel)),
      m_sceneProviders(std::move(sceneProviders)),
      m_vehiclesFactory(std::move(vehiclesFactory)),
      m_assetReferenceService(std::move(assetReferenceService)),
      m_random(std::move(random)) {}

// The listeners hold a plain pointer to this object, so they must be off the surviving vehicles
// before it goes.
VehiclesSpawner::~VehiclesSpawner() {
    StopListening();
}

// The object must already be owned by a shared_ptr, as the spawns take one from it. Paths are
// recorded first, because a spawn that finds none ends at once.
void VehiclesSpawner::Initialize() {
    m_vehicles.clear();
    m_loadedAssetReferences.clear();
    m_paths.clear();
    if (m_gameLevel) {
        for (const engine::Ref<PredefinedPath>& path : m_gameLevel->VehiclePredefinedPaths()) {
            if (!path) {
                continue;
            }
            // The key points are copied, so taking one from the free list leaves the path itself
            // unchanged. An open path with four key points offers three places.
            PathState state{path, path->KeyPoints(), 0};
            // A vehicle starting at an open path's end would arrive at once.
            if (!path->Loop() && !state.freeSpawnPoints.empty()) {
                state.freeSpawnPoints.pop_back();
            }
            m_paths.push_back(std::move(state));
        }
    }
    const int32_t amount = m_levelsConfigService->CurrentLevel().VehiclesAmount;
    for (int32_t i = 0; i < amount; ++i) {
        SpawnVehicle(shared_from_this(), SpawnOrder{});
    }
}

// Listeners come off before the vehicle list is cleared, since StopListening finds the vehicles
// through it. The vehicles are only let go here, not destroyed. The flag stays set and tells
// spawns still waiting to undo their work.
void VehiclesSpawner::Dispose() {
    for (const engine::assets::AssetReference& reference : m_loadedAssetReferences) {
        m_assetReferenceService->UnloadAssetReference(reference);
    }
    m_loadedAssetReferences.clear();
    StopListening();
    m_vehicles.clear();
    m_paths.clear();
    m_disposed = true;
}

void VehiclesSpawner::StopListening() {
    // Built from the same object and method as the delegate added at spawn, so that Remove can
    // match it.
    const auto listener =
        VehicleOnPredefinedPath::ReachedLastPointCallback::From(this, &VehiclesSpawner::OnVehicleReachedLastPoint);
    for (const engine::Ref<VehicleOnPredefinedPath>& vehicle : m_vehicles) {
        if (VehicleOnPredefinedPath* alive = vehicle.Get()) {
            alive->ReachedLastPoint().Remove(listener);
        }
    }
}

// The pointer leads into the vector and holds only until m_paths changes, so it must not be
// carried across a co_await.
VehiclesSpawner::PathState* VehiclesSpawner::StateOf(const engine::Ref<PredefinedPath>& path) {
    const auto found =
        std::find_if(m_paths.begin(), m_paths.end(), [&path](const PathState& state) { return state.path == path; });
    return found == m_paths.end() ? nullptr : &*found;
}

const VehiclesSpawner::PathState* VehiclesSpawner::StateOf(const engine::Ref<PredefinedPath>& path) const {
    return const_cast<VehiclesSpawner*>(this)->StateOf(path);
}

// Includes vehicles still being made, as the count rises before the factory is called.
int32_t VehiclesSpawner::VehiclesInPath(const engine::Ref<PredefinedPath>& path) const {
    const PathState* state = StateOf(path);
    return state ? state->vehiclesInPath : 0;
}

std::vector<engine::TransformRef> VehiclesSpawner::FreeSpawnPoints(const engine::Ref<PredefinedPath>& path) const {
    const PathState* state = StateOf(path);
    return state ? state->freeSpawnPoints : std::vector<engine::TransformRef>();
}

// Chooses the path with the largest share of room left, not the most places: 1 vehicle of 4 leaves
// 0.75 and beats 5 of 10, which leaves 0.5. Ties are settled at random.
engine::Ref<PredefinedPath> VehiclesSpawner::SelectPredefinedPath() {
    std::vector<engine::Ref<PredefinedPath>> candidates;
    float best = 0.0f;
    for (const PathState& state : m_paths) {
        // Also keeps the division below from dividing by zero.
        if (!state.path || state.path->MaxVehiclesInPath() <= 0) {
            continue;
        }
        const float free =
            1.0f - static_cast<float>(state.vehiclesInPath) / static_cast<float>(state.path->MaxVehiclesInPath());
        if (free <= 0.0f) {
            continue;
        }
        // A better share starts the list afresh, so it holds only paths tied for the best. Equal
        // ratios such as 1 of 3 and 2 of 6 divide to the same float, which makes the exact
        // comparison work.
        if (free > best) {
            candidates.assign(1, state.path);
            best = free;
        } else if (free == best) {
            candidates.push_back(state.path);
        }
    }
    return Utils::ListExtensions::TakeRandom(candidates, *m_random);
}

// Takes the spawner as a shared_ptr by value, so the coroutine keeps it alive while the factory
// works, even if the caller drops the task. An empty order means any path, any free key point and
// the heading towards the next one.
engine::Task<> VehiclesSpawner::SpawnVehicle(std::shared_ptr<VehiclesSpawner> self, SpawnOrder order) {
    engine::Ref<PredefinedPath> path = std::move(order.path);
    engine::TransformRef keyPoint = std::move(order.keyPoint);
    const std::optional<glm::quat> orientation = order.orientation;
    if (self->m_paths.empty()) {
        co_return;
    }
    if (!path) {
        path = self->SelectPredefinedPath();
    }
    PathState* state = self->StateOf(path);
    if (state == nullptr || !path) {
        co_return;
    }
    const std::vector<std::string> models = self->m_levelsConfigService->CurrentLevel().VehiclesAvailable;
    std::string model = Utils::ListExtensions::TakeRandom(models, *self->m_random);
    if (!keyPoint) {
        // A path whose free key points are all taken (an open path with as many vehicles as key
        // points) has no place left.
        keyPoint = Utils::ListExtensions::TakeRandom(state->freeSpawnPoints, *self->m_random);
        if (!keyPoint) {
            co_return;
        }
    }
    // Count and key point are reserved before the wait, so that other spawns running meanwhile see
    // the place as taken.
    ++state->vehiclesInPath;
    const glm::quat heading = orientation ? *orientation : TowardNextKeyPoint(*path, keyPoint);
    const auto taken = std::find(state->freeSpawnPoints.begin(), state->freeSpawnPoints.end(), keyPoint);
    // A replacement names its key point and may start there even when it is not on the free list.
    // Remembering whether it was taken stops a failed spawn from adding a point it never removed.
    const bool tookKeyPoint = taken != state->freeSpawnPoints.end();
    if (tookKeyPoint) {
        state->freeSpawnPoints.erase(taken);
    }
    const engine::TransformRef parent =
        self->m_sceneProviders ? self->m_sceneProviders->Vehicles() : engine::TransformRef();
    const SpawnedVehicle spawned =
        co_await self->m_vehiclesFactory->Create(std::move(model), path, keyPoint, heading, parent);
    // Dispose has already emptied the lists, so nothing else would release this late result.
    if (self->m_disposed) {
        if (spawned.assetReference.IsValid()) {
            self->m_assetReferenceService->UnloadAssetReference(spawned.assetReference);
        }
        if (VehicleOnPredefinedPath* vehicle = spawned.vehicle.Get()) {
            DestroyVehicle(*vehicle);
        }
        co_return;
    }
    // Recorded even if no vehicle came with it, one entry per spawn, so that Dispose unloads each
    // reference as often as it was handed over.
    if (spawned.assetReference.IsValid()) {
        self->m_loadedAssetReferences.push_back(spawned.assetReference);
    }
    // The other spawns may have changed the list of paths' states while this one loaded.
    state = self->StateOf(path);
    VehicleOnPredefinedPath* vehicle = spawned.vehicle.Get();
    if (vehicle == nullptr) {
        // The factory said why; the path's room and the key point are free again.
        if (state != nullptr) {
            --state->vehiclesInPath;
            if (tookKeyPoint) {
                state->freeSpawnPoints.push_back(keyPoint);
            }
        }
        co_return;
    }
    // Listener and list entry belong together: StopListening reaches only vehicles in m_vehicles.
    vehicle->ReachedLastPoint().Add(VehicleOnPredefinedPath::ReachedLastPointCallback::From(
        self.get(), &VehiclesSpawner::OnVehicleReachedLastPoint));
    self->m_vehicles.push_back(spawned.vehicle);
}

// The listener is removed first because a vehicle at the last point raises the event on every
// step; a second call would free the place twice and order two replacements.
void VehiclesSpawner::OnVehicleReachedLastPoint(VehicleOnPredefinedPath& vehicle) {
    vehicle.ReachedLastPoint().Remove(
        VehicleOnPredefinedPath::ReachedLastPointCallback::From(this, &VehiclesSpawner::OnVehicleReachedLastPoint));
    // A copy, since Path() returns a reference into the vehicle, which is destroyed before the
    // path is last used.
    const engine::Ref<PredefinedPath> path = vehicle.Path();
    if (PathState* state = StateOf(path)) {
        state->freeSpawnPoints.push_back(vehicle.SpawnKeyPoint());
        --state->vehiclesInPath;
    }
    // Also sweeps out references to vehicles that have gone in some other way.
    std::erase_if(m_vehicles, [&vehicle](const engine::Ref<VehicleOnPredefinedPath>& held) {
        return held.Get() == &vehicle || !held;
    });
    DestroyVehicle(vehicle);
    // Two key points are needed to give the replacement a heading; with fewer, the traffic shrinks
    // by one.
    if (!path || path->KeyPoints().size() < 2) {
        return;
    }
    const engine::TransformRef first = path->KeyPoints()[0];
    const engine::TransformRef second = path->KeyPoints()[1];
    if (!first || !second) {
        return;
    }
    // The new vehicle stays on the same path, so the count freed above is taken again, while its
    // model is drawn anew.
    SpawnVehicle(
        shared_from_this(),
        SpawnOrder{path, first, engine::math::LookRotation(second->Position() - first->Position(), engine::math::UP)});
}

// Compares the positions of the objects, not their shapes, and only logs. Both orders of a pair
// are visited, so two vehicles that are too close are reported twice, and ten vehicles take 90
// comparisons.
void VehiclesSpawner::CheckCarsColliding() const {
    for (const engine::Ref<VehicleOnPredefinedPath>& first : m_vehicles) {
        for (const engine::Ref<VehicleOnPredefinedPath>& second : m_vehicles) {
            if (!first || !second || first == second) {
                continue;
            }
            if (glm::distance(first->GetTransform().Position(), second->GetTransform().Position()) <
                COLLIDING_DISTANCE) {
                GRVNLogger::LogError("[VehicleSpawner] Vehicles colliding: " + first->GetGameObject().Name() + " and " +
                                     second->GetGameObject().Name());
            }
        }
    }
}

}  // namespace GRVN::Game::Vehicles
