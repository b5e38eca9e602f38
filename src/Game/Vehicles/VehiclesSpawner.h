#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class Random;
}
namespace GRVN::Game::Level {
class IGameLevel;
}
namespace GRVN::Game::Level::Paths {
class PredefinedPath;
}
namespace GRVN::Game::Scene {
class IGameSceneProviders;
}
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}
namespace GRVN::Services::Levels {
class ILevelsConfigService;
}

namespace GRVN::Game::Vehicles {

class VehicleOnPredefinedPath;
class VehiclesFactory;

// The level's traffic. When the scene's container initialises it (after the level made the
// current level known) it asks for the current level's VehiclesAmount vehicles at once,
// without awaiting any: each goes to a path with the most free room (1 - vehicles / maximum;
// ties drawn at random; a path with a maximum of 0 or less never), at a random free key point
// of it (every key point but an open path's last, until a vehicle takes it), heading for the
// next key point, as a random model of the level's VehiclesAvailable (any template when the
// list is empty). A path with no free key point left spawns nothing. A vehicle that reaches the
// end of an open path is removed, its key point handed back, and a new one starts at the
// path's first key point. The path and key point are taken before each template loads, so
// spawns under way see each other; a spawn that yields no vehicle gives both back. A spawn
// that finishes after Dispose releases its template and removes its vehicle. Main thread only;
// held by the scene's container as a shared object.
class VehiclesSpawner : public engine::di::IInitializable,
                        public engine::di::IDisposable,
                        public std::enable_shared_from_this<VehiclesSpawner> {
public:
    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<Services::Levels::ILevelsConfigService, engine::Ref<Level::IGameLevel>,
                                            engine::Ref<Scene::IGameSceneProviders>, VehiclesFactory,
                                            Services::Assets::IAssetReferenceService, engine::Random>;

    // Vehicles closer than this to each other are reported by CheckCarsColliding.
    static constexpr float COLLIDING_DISTANCE = 1.0f;

    VehiclesSpawner(std::shared_ptr<Services::Levels::ILevelsConfigService> levelsConfigService,
                    engine::Ref<Level::IGameLevel> gameLevel, engine::Ref<Scene::IGameSceneProviders> sceneProviders,
                    std::shared_ptr<VehiclesFactory> vehiclesFactory,
                    std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
                    std::shared_ptr<engine::Random> random);
    ~VehiclesSpawner() override;
    VehiclesSpawner(const VehiclesSpawner&) = delete;
    VehiclesSpawner& operator=(const VehiclesSpawner&) = delete;

    void Initialize() override;
    // Releases the templates and stops listening to the vehicles, which stay until the scene
    // goes.
    void Dispose() override;

    // The live vehicles, in the order their spawns finished.
    const std::vector<engine::Ref<VehicleOnPredefinedPath>>& Vehicles() const { return m_vehicles; }
    // The vehicles counted on `path` (spawns under way included); 0 for a path it does not know.
    int32_t VehiclesInPath(const engine::Ref<Level::Paths::PredefinedPath>& path) const;
    // The key points of `path` no vehicle holds; empty for a path it does not know.
    std::vector<engine::TransformRef> FreeSpawnPoints(const engine::Ref<Level::Paths::PredefinedPath>& path) const;
    bool IsDisposed() const { return m_disposed; }

    // A random one of the paths with the most free room, or none when every path is full.
    engine::Ref<Level::Paths::PredefinedPath> SelectPredefinedPath();
    // A development check the game does not call: logs an error for every ordered pair of
    // vehicles closer than COLLIDING_DISTANCE.
    void CheckCarsColliding() const;

private:
    struct PathState {
        engine::Ref<Level::Paths::PredefinedPath> path;
        std::vector<engine::TransformRef> freeSpawnPoints;
        int32_t vehiclesInPath = 0;
    };

    // What a spawn is asked for; every part may be empty: the spawner then chooses it. Held in
    // a record so that an empty path does not stop the spawn before it starts (a coroutine ends
    // at once when a handle it takes is empty).
    struct SpawnOrder {
        engine::Ref<Level::Paths::PredefinedPath> path;
        engine::TransformRef keyPoint;
        std::optional<glm::quat> orientation;
    };

    static engine::Task<> SpawnVehicle(std::shared_ptr<VehiclesSpawner> self, SpawnOrder order);
    void OnVehicleReachedLastPoint(VehicleOnPredefinedPath& vehicle);
    PathState* StateOf(const engine::Ref<Level::Paths::PredefinedPath>& path);
    const PathState* StateOf(const engine::Ref<Level::Paths::PredefinedPath>& path) const;
    void StopListening();

    std::shared_ptr<Services::Levels::ILevelsConfigService> m_levelsConfigService;
    engine::Ref<Level::IGameLevel> m_gameLevel;
    engine::Ref<Scene::IGameSceneProviders> m_sceneProviders;
    std::shared_ptr<VehiclesFactory> m_vehiclesFactory;
    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assetReferenceService;
    std::shared_ptr<engine::Random> m_random;

    std::vector<engine::Ref<VehicleOnPredefinedPath>> m_vehicles;
    std::vector<engine::assets::AssetReference> m_loadedAssetReferences;
    // The level's paths in its order, each with its free key points and vehicle count.
    std::vector<PathState> m_paths;
    bool m_disposed = false;
};

}  // namespace GRVN::Game::Vehicles
