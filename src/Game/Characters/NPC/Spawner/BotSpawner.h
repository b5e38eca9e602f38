#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "Game/Characters/NPC/Spawner/IBotsBehaviourService.h"
#include "Game/Characters/NPC/Spawner/IBotsProviderService.h"
#include "Game/Characters/NPC/Spawner/SpawnedStreetCharacter.h"
#include "Services/Levels/Data/WalkableAreaInfo.h"
#include "engine/assets/AssetReference.h"
#include "engine/async/CancellationSource.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine
namespace engine::navigation {
class NavigationSystem;
}
namespace GRVN::Game::Level {
class IGameLevel;
}
namespace GRVN::Game::Level::Paths {
class WalkingWaypoint;
}
namespace GRVN::Game::Scene {
class IGameSceneProviders;
}
namespace GRVN::Services::Configs {
class Config;
}
namespace GRVN::Services::Levels {
class ILevelsConfigService;
}
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}
namespace GRVN::Services::Police {
class IPoliceConfigService;
}
namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Game::Characters::NPC::Events {
struct CivilianDiedEvent;
struct PoliceDiedEvent;
struct PoliceLevelChangedEvent;
}  // namespace GRVN::Game::Characters::NPC::Events

namespace GRVN::Game::Characters::NPC::Spawner {

class BotCivilianFactory;
class BotPoliceFactory;

// Fills the level's walking paths with civilians and police by the current level's quotas when
// the scene's container initialises it, replaces each that dies after the configured delay at
// a waypoint of its path away from the local player, and adds police when the police level
// changes. Spawns complete in any order, so ids ("<template name>_<n>", counted per kind) are
// numbered in completion order. A spawn point is moved onto the navigation mesh when one is
// near. A spawn or respawn that completes after Dispose registers nothing and releases its
// template. Main thread only; held by the scene's container as a shared object.
class BotSpawner : public engine::di::IInitializable,
                   public engine::di::IDisposable,
                   public IBotsProviderService,
                   public IBotsBehaviourService,
                   public std::enable_shared_from_this<BotSpawner> {
public:
    using Interfaces =
        std::tuple<engine::di::IInitializable, engine::di::IDisposable, IBotsProviderService, IBotsBehaviourService>;
    using Inject =
        engine::di::Dependencies<Services::Configs::Config, BotCivilianFactory, BotPoliceFactory,
                                 engine::Ref<Scene::IGameSceneProviders>, engine::Ref<Level::IGameLevel>,
                                 QModules::EventsManager::IEventBus, Services::Levels::ILevelsConfigService,
                                 Services::Assets::IAssetReferenceService, Services::Police::IPoliceConfigService,
                                 engine::Random, engine::di::Optional<engine::navigation::NavigationSystem>>;

    // How far a spawn point may be moved to reach the navigation mesh.
    static constexpr float SPAWN_SAMPLE_DISTANCE = 2.0f;

    BotSpawner(std::shared_ptr<Services::Configs::Config> config, std::shared_ptr<BotCivilianFactory> civilianFactory,
               std::shared_ptr<BotPoliceFactory> policeFactory,
               engine::Ref<Scene::IGameSceneProviders> gameSceneProviders, engine::Ref<Level::IGameLevel> gameLevel,
               std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
               std::shared_ptr<Services::Levels::ILevelsConfigService> levelsConfigService,
               std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
               std::shared_ptr<Services::Police::IPoliceConfigService> policeConfigService,
               std::shared_ptr<engine::Random> random,
               std::shared_ptr<engine::navigation::NavigationSystem> navigation);
    ~BotSpawner() override;
    BotSpawner(const BotSpawner&) = delete;
    BotSpawner& operator=(const BotSpawner&) = delete;

    void Initialize() override;
    void Dispose() override;

    const SpawnedBotsMap& SpawnedBots() const override { return m_spawnedBots; }

    void RestoreWalkingAnimations() override;
    void ListenProjectiles(bool listen) override;
    void SetCiviliansMoneyAmountToSpawnOnDeath(int32_t minAmount, int32_t maxAmount) override;
    void SetPoliceMoneyAmountToSpawnOnDeath(int32_t minAmount, int32_t maxAmount) override;

    int32_t PoliceLevel() const { return m_policeLevel; }
    int32_t CiviliansSpawned() const { return m_civiliansSpawned; }
    int32_t PoliceSpawned() const { return m_policeSpawned; }
    bool IsDisposed() const { return m_disposed; }

private:
    // Calls `action` with the T of each spawned bot that is still there and has one.
    template <typename T, typename Action>
    void ForEachSpawned(Action action) const;
    struct RespawnOrder {
        std::string id;
        int32_t amount = 0;
        float delaySeconds = 0.0f;
        float minDistance = 0.0f;
        bool police = false;
    };

    void ManageListeners(bool add);
    void OnCivilianDied(Events::CivilianDiedEvent event);
    void OnPoliceDied(Events::PoliceDiedEvent event);
    void OnPoliceLevelChanged(std::shared_ptr<Events::PoliceLevelChangedEvent> event);

    // `pathId` checked against the level's paths: one outside them is logged and replaced by a
    // random path; none when the level has no paths.
    std::optional<int32_t> CheckedPath(int32_t pathId) const;
    std::optional<glm::vec3> PlayerPosition() const;
    void SpawnPoliceOfList(const std::vector<Services::Levels::Data::WalkableAreaInfo>& list);
    void SpawnPoliceInPath(int32_t pathId, float minDistance, int32_t amount);
    std::vector<int32_t> CandidatesOnPath(int32_t path, float minDistance) const;
    glm::vec3 OnNavMesh(const glm::vec3& point) const;
    void Register(engine::GameObject& character, int32_t& counter, const engine::assets::AssetReference& asset);
    void Release(const SpawnedStreetCharacter& spawned);

    static engine::Task<> SpawnCivilian(std::shared_ptr<BotSpawner> self, int32_t path, int32_t waypointIndex);
    static engine::Task<> SpawnPolice(std::shared_ptr<BotSpawner> self, int32_t path, int32_t waypointIndex);
    // Ends, without spawning, when `lifetime` is cancelled (at Dispose) during its wait: a wait
    // left pending would keep the spawner and its services past the scene.
    static engine::Task<> Respawn(std::shared_ptr<BotSpawner> self, RespawnOrder order,
                                  engine::CancellationToken lifetime);
    std::optional<int32_t> PathHolding(const engine::Ref<Level::Paths::WalkingWaypoint>& waypoint) const;

    std::shared_ptr<Services::Configs::Config> m_config;
    std::shared_ptr<BotCivilianFactory> m_civilianFactory;
    std::shared_ptr<BotPoliceFactory> m_policeFactory;
    engine::Ref<Scene::IGameSceneProviders> m_gameSceneProviders;
    engine::Ref<Level::IGameLevel> m_gameLevel;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<Services::Levels::ILevelsConfigService> m_levelsConfigService;
    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assetReferenceService;
    std::shared_ptr<Services::Police::IPoliceConfigService> m_policeConfigService;
    std::shared_ptr<engine::Random> m_random;
    std::shared_ptr<engine::navigation::NavigationSystem> m_navigation;

    SpawnedBotsMap m_spawnedBots;
    std::unordered_map<std::string, engine::assets::AssetReference> m_loadedAssetReferences;
    int32_t m_civiliansSpawned = 0;
    int32_t m_policeSpawned = 0;
    int32_t m_policeLevel = 1;
    int32_t m_civiliansMinMoneyAmountToSpawnOnDeath = 0;
    int32_t m_civiliansMaxMoneyAmountToSpawnOnDeath = 0;
    int32_t m_policeMinMoneyAmountToSpawnOnDeath = 0;
    int32_t m_policeMaxMoneyAmountToSpawnOnDeath = 0;
    bool m_listenersAdded = false;
    bool m_disposed = false;
    engine::CancellationSource m_lifetime;
};

}  // namespace GRVN::Game::Characters::NPC::Spawner
