#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "Services/Levels/Data/CarrierInfo.h"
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
namespace GRVN::Game::Level {
class IGameLevel;
}
namespace GRVN::Game::Level::Paths {
struct WalkingSpawnPoint;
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
namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Game::GameModes::ChasingMoney::Carriers::Events {
struct CarrierDiedEvent;
}
namespace GRVN::Game::GameModes::ChasingMoney::Guards {
class BotGuardFactory;
}
namespace GRVN::Game::GameModes::ChasingMoney::Guards::Events {
struct GuardDespawnedEvent;
}

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

class BotCarrierFactory;

// The money chase's briefcase carriers, in waves from the current level's CarrierWaves, each
// carrier with its ring of guards; and the registry of the carriers still alive (by id, the
// carrier's object name) and of the guards whose objects still exist (by object name).
//
// Initialize spawns wave 0. The wave ends when a carrier's death empties the carrier registry;
// the next wave follows carrierWaveDelay seconds of real time later (a frame later for 0), and
// past the last wave the last one repeats. The carriers of a wave are made concurrently; each
// registers when its template arrives, as "<object name>_<n>" with n counting every carrier of
// the scene, and only then are its guards started ("<object name>_<m>", m counting every
// guard). A carrier that registers after its wave ended counts with the next one.
//
// Rules of its own: a wave that leaves no carrier registered once all its spawns are done (none
// listed, or all failed) ends as well, the next one following after at least
// MIN_SECONDS_AFTER_EMPTY_WAVE, so a level whose carriers can never be made retries slowly; a
// level without waves is logged and has no carriers; while a next wave is pending, deaths (of
// carriers that registered late) start no other wave; the death of a carrier it does not hold is
// ignored. A carrier path index outside the level's paths is logged and a random path used; a
// level without carrier paths is logged and its carriers are not made.
//
// Dispose stops a pending next wave and releases every template reference it holds; spawns
// that complete afterwards register nothing, release their reference and remove what they made.
// It destroys no registered carrier or guard. Main thread only; held by the scene's container
// as a shared object.
class CarrierBotSpawner : public engine::di::IInitializable,
                          public engine::di::IDisposable,
                          public Services::GameModes::Common::ICarrierBotSpawner,
                          public std::enable_shared_from_this<CarrierBotSpawner> {
public:
    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::IDisposable,
                                  Services::GameModes::Common::ICarrierBotSpawner>;
    using Inject =
        engine::di::Dependencies<Services::Configs::Config, QModules::EventsManager::IEventBus, BotCarrierFactory,
                                 Guards::BotGuardFactory, Services::Levels::ILevelsConfigService,
                                 engine::Ref<Scene::IGameSceneProviders>, engine::Ref<Level::IGameLevel>,
                                 Services::Assets::IAssetReferenceService, engine::Random>;

    static constexpr float MIN_SECONDS_AFTER_EMPTY_WAVE = 1.0f;

    CarrierBotSpawner(std::shared_ptr<Services::Configs::Config> config,
                      std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                      std::shared_ptr<BotCarrierFactory> botCarrierFactory,
                      std::shared_ptr<Guards::BotGuardFactory> botGuardFactory,
                      std::shared_ptr<Services::Levels::ILevelsConfigService> levelsConfigService,
                      engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                      engine::Ref<Level::IGameLevel> gameLevel,
                      std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
                      std::shared_ptr<engine::Random> random);
    ~CarrierBotSpawner() override;
    CarrierBotSpawner(const CarrierBotSpawner&) = delete;
    CarrierBotSpawner& operator=(const CarrierBotSpawner&) = delete;

    void Initialize() override;
    void Dispose() override;

    const Bots& SpawnedCarrierBots() const override { return m_spawnedCarrierBots; }
    const Bots& SpawnedGuardBots() const override { return m_spawnedGuardBots; }
    void SetGuardsMoneyAmountToSpawnOnDeath(int32_t minAmount, int32_t maxAmount) override;

    // The wave being played, from 0; it grows past the level's last wave, which then repeats.
    int32_t CurrentWaveIndex() const { return m_currentWaveIndex; }
    int32_t CarriersSpawned() const { return m_carriersSpawned; }
    int32_t GuardsSpawned() const { return m_guardsSpawned; }
    bool IsDisposed() const { return m_disposed; }

private:
    void ManageListeners(bool add);
    void OnCarrierDiedEvent(Events::CarrierDiedEvent event);
    void OnGuardDespawnedEvent(Guards::Events::GuardDespawnedEvent event);

    void SpawnCarrierWave(int32_t waveIndex);
    // `leftNoCarrier`: the wave ended without a carrier of its own dying.
    void OnCarrierWaveFinished(bool leftNoCarrier);
    // Ends the current wave when none of its spawns is under way and no carrier is registered.
    void FinishWaveLeftEmpty();
    // A waypoint of the carrier path at `walkableAreaIndex` (a random path when there is none
    // such) and a point beside it; none for a level without carrier paths.
    std::optional<Level::Paths::WalkingSpawnPoint> GetRandomPositionAndWalkingPoint(int32_t walkableAreaIndex);
    void Release(const engine::assets::AssetReference& assetReference, engine::GameObject* object);

    static engine::Task<> SpawnCarrier(std::shared_ptr<CarrierBotSpawner> self,
                                       Services::Levels::Data::CarrierInfo carrierInfo);
    static engine::Task<> SpawnGuard(std::shared_ptr<CarrierBotSpawner> self, std::string carrierId,
                                     glm::vec3 position);
    // Ends, without spawning, when `lifetime` is cancelled (at Dispose) during its wait.
    static engine::Task<> SpawnNextWave(std::shared_ptr<CarrierBotSpawner> self, float delaySeconds,
                                        engine::CancellationToken lifetime);

    Bots m_spawnedCarrierBots;
    Bots m_spawnedGuardBots;

    std::shared_ptr<Services::Configs::Config> m_config;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<BotCarrierFactory> m_botCarrierFactory;
    std::shared_ptr<Guards::BotGuardFactory> m_botGuardFactory;
    std::shared_ptr<Services::Levels::ILevelsConfigService> m_levelsConfigService;
    engine::Ref<Scene::IGameSceneProviders> m_gameSceneProviders;
    engine::Ref<Level::IGameLevel> m_gameLevel;
    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assetReferenceService;
    std::shared_ptr<engine::Random> m_random;

    bool m_listenersAdded = false;
    bool m_disposed = false;
    // Carrier id or guard name to the template it was made from.
    std::unordered_map<std::string, engine::assets::AssetReference> m_loadedAssetReferences;
    int32_t m_carriersSpawned = 0;
    int32_t m_guardsSpawned = 0;
    int32_t m_currentWaveIndex = 0;
    int32_t m_guardsMinMoneyAmountToSpawnOnDeath = 0;
    int32_t m_guardsMaxMoneyAmountToSpawnOnDeath = 0;

    // Carrier spawns started and not yet completed, of any wave.
    int32_t m_pendingCarrierSpawns = 0;
    // Set while a wave starts its spawns, so one that completes at once cannot end the wave
    // before the others are started.
    bool m_startingWave = false;
    // Set from the end of a wave until the next one is spawned.
    bool m_nextWavePending = false;
    engine::CancellationSource m_lifetime;
};

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
