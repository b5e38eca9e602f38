#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Game/Crates/BaseCrate.h"
#include "Game/Crates/CrateType.h"
#include "Game/Crates/ICrateSpawner.h"
#include "Game/Crates/SpawnedCrate.h"
#include "engine/assets/AssetReference.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class Random;
}
namespace engine::tween {
class TweenManager;
}
namespace GRVN::Game::Scene {
class IGameSceneProviders;
}
namespace GRVN::Game::Characters::Crates {
struct DroppedWeaponEvent;
struct DisposeNotVisibleWeaponCrateEvent;
}  // namespace GRVN::Game::Characters::Crates
namespace GRVN::Services::Assets {
class IAssetReferenceService;
}
namespace GRVN::Services::Configs {
class Config;
}
namespace GRVN::Services::Levels {
class ILevelsConfigService;
}
namespace QModules::EventsManager {
class IEventBus;
}

namespace GRVN::Game::Crates {

class CrateFactory;

// The game scene's crates. At its initialisation, which the scene's container runs after the
// level has made itself current, it places the current level's weapon crates and then its
// medkits, one after another, under the scene's crates parent; a crate that cannot be made is
// left out and the others still come. Then InitialCratesSpawned is set, UpdateCratesSpawnedEvent
// raised, and from then on every weapon that a collector drops (DroppedWeaponEvent) becomes a
// weapon crate that flies out of the collector and is listed once it has landed.
//
// A collected crate without a cooldown is unlisted, announced and disposed of; one with a
// cooldown stays listed (hidden, it is on cooldown). Every template reference the factory hands
// back is kept and released at Dispose, which also disposes of the listed crates; crates still
// flying are left to their scene. A crate that is made, or lands, after Dispose is destroyed and
// its reference released, and nothing else happens. Main thread only; held by the scene's
// container as a shared object.
class CrateSpawner : public engine::di::IInitializable,
                     public engine::di::IDisposable,
                     public ICrateSpawner,
                     public std::enable_shared_from_this<CrateSpawner> {
public:
    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::IDisposable, ICrateSpawner>;
    using Inject =
        engine::di::Dependencies<Services::Levels::ILevelsConfigService, engine::Ref<Scene::IGameSceneProviders>,
                                 CrateFactory, Services::Assets::IAssetReferenceService,
                                 QModules::EventsManager::IEventBus, Services::Configs::Config, engine::Random,
                                 engine::tween::TweenManager>;

    // A dropped weapon lands this much above the point it was thrown to.
    static constexpr glm::vec3 DROP_LANDING_RAISE{0.0f, 0.2f, 0.0f};
    static constexpr float DROP_FLIGHT_SECONDS = 1.0f;
    static constexpr float DROP_GROW_SECONDS = 0.5f;

    CrateSpawner(std::shared_ptr<Services::Levels::ILevelsConfigService> levelsConfigService,
                 engine::Ref<Scene::IGameSceneProviders> gameSceneProviders, std::shared_ptr<CrateFactory> crateFactory,
                 std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
                 std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                 std::shared_ptr<Services::Configs::Config> config, std::shared_ptr<engine::Random> random,
                 std::shared_ptr<engine::tween::TweenManager> tweenManager);
    ~CrateSpawner() override;
    CrateSpawner(const CrateSpawner&) = delete;
    CrateSpawner& operator=(const CrateSpawner&) = delete;

    void Initialize() override;
    void Dispose() override;

    const std::vector<engine::Ref<ICrate>>& SpawnedCrates() const override { return m_spawnedCrates; }
    bool InitialCratesSpawned() const override { return m_initialCratesSpawned; }
    Notification UpdateCratesSpawnedEvent() override { return Notification(m_updateCratesSpawned); }

    // Makes one crate at `position` under the scene's crates parent and keeps its reference;
    // with `addToSpawnedCrates` it is also listed, without announcing it. Yields the crate, or
    // none when it could not be made or the spawner was disposed meanwhile.
    engine::Task<engine::Ref<BaseCrate>> SpawnCrate(CrateType crateType, std::string id, glm::vec3 position,
                                                    bool addToSpawnedCrates);

    // Every reference the factory handed back, in order; emptied by Dispose.
    const std::vector<engine::assets::AssetReference>& LoadedAssetReferences() const { return m_loadedAssetReferences; }
    bool IsDisposed() const { return m_disposed; }

private:
    static engine::Task<> SpawnInitialCrates(std::shared_ptr<CrateSpawner> self);
    static engine::Task<engine::Ref<BaseCrate>> Spawn(std::shared_ptr<CrateSpawner> self, CrateType crateType,
                                                      std::string id, glm::vec3 position, bool addToSpawnedCrates);
    static engine::Task<> DropWeapon(std::shared_ptr<CrateSpawner> self,
                                     Characters::Crates::DroppedWeaponEvent droppedWeapon);
    static void OnDroppedCrateLanded(const std::weak_ptr<CrateSpawner>& spawner, const engine::Ref<BaseCrate>& crate);

    void ManageListeners(bool add);
    void OnDroppedWeaponEvent(Characters::Crates::DroppedWeaponEvent droppedWeapon);
    void OnDisposeNotVisibleWeaponCrateEvent(Characters::Crates::DisposeNotVisibleWeaponCrateEvent event);
    void OnSpawnedCrateCollected(bool hasCooldown, engine::Ref<ICrate> crate);
    void List(const engine::Ref<BaseCrate>& crate);
    // Takes the crate off the list and stops hearing it; false when it was not listed.
    bool Unlist(const engine::Ref<ICrate>& crate);
    void Keep(const engine::assets::AssetReference& assetReference);
    // The direction a dropped weapon flies in: the only one, or one drawn at random.
    glm::vec3 DropDirection() const;

    std::shared_ptr<Services::Levels::ILevelsConfigService> m_levelsConfigService;
    engine::Ref<Scene::IGameSceneProviders> m_gameSceneProviders;
    std::shared_ptr<CrateFactory> m_crateFactory;
    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assetReferenceService;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<Services::Configs::Config> m_config;
    std::shared_ptr<engine::Random> m_random;
    std::shared_ptr<engine::tween::TweenManager> m_tweenManager;

    std::vector<engine::Ref<ICrate>> m_spawnedCrates;
    std::vector<engine::assets::AssetReference> m_loadedAssetReferences;
    engine::Event<> m_updateCratesSpawned;
    bool m_initialCratesSpawned = false;
    bool m_listenersAdded = false;
    bool m_disposed = false;
};

}  // namespace GRVN::Game::Crates
