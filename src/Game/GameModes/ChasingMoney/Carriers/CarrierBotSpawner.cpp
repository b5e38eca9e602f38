/*
 * Keeps briefcase carriers coming in waves, each with its guards. SpawnCarrierWave starts one
 * unawaited SpawnCarrier task per record of the wave, and each of those starts SpawnGuard tasks
 * once its carrier exists. A death that empties the carrier map, or a wave that left no carrier,
 * leads through OnCarrierWaveFinished to a delayed SpawnNextWave and back again. The tasks share
 * the spawner's maps, counters and flags, hold it by shared_ptr across their waits and check
 * m_disposed on resuming. Initialize therefore needs a spawner already owned by a shared_ptr.
 */
#include "Game/GameModes/ChasingMoney/Carriers/CarrierBotSpawner.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Game/Characters/NPC/Spawner/BotSpawnRules.h"
#include "Game/GameModes/ChasingMoney/Carriers/BotCarrier.h"
#include "Game/GameModes/ChasingMoney/Carriers/BotCarrierFactory.h"
#include "Game/GameModes/ChasingMoney/Carriers/CarrierWaveRules.h"
#include "Game/GameModes/ChasingMoney/Carriers/Events/CarrierDiedEvent.h"
#include "Game/GameModes/ChasingMoney/Carriers/Events/CarrierSpawnedEvent.h"
#include "Game/GameModes/ChasingMoney/Guards/BotGuard.h"
#include "Game/GameModes/ChasingMoney/Guards/BotGuardFactory.h"
#include "Game/GameModes/ChasingMoney/Guards/Events/GuardDespawnedEvent.h"
#include "Game/Level/IGameLevel.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/Levels/ILevelsConfigService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {

using QModules::EventsManager::IEventBus;

CarrierBotSpawner::CarrierBotSpawner(std::shared_ptr<Services::Configs::Config> config,
                                     std::shared_ptr<IEventBus> eventBus,
                                     std::shared_ptr<BotCarrierFactory> botCarrierFactory,
                                     std::shared_ptr<Guards::BotGuardFactory> botGuardFactory,
                                     std::shared_ptr<Services::Levels::ILevelsConfigService> levelsConfigService,
                                     engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                                     engine::Ref<Level::IGameLevel> gameLevel,
                                     std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
                                     std::shared_ptr<engine::Random> random)
    : m_config(std::move(config)),
      m_eventBus(std::move(eventBus)),
      m_botCarrierFactory(std::move(botCarrierFactory)),
      m_botGuardFactory(std::move(botGuardFactory)),
      m_levelsConfigService(std::move(levelsConfigService)),
      m_gameSceneProviders(std::move(gameSceneProviders)),
      m_gameLevel(std::move(gameLevel)),
      m_assetReferenceService(std::move(assetReferenceService)),
      m_random(std::move(random)) {}

// Covers a spawner dropped without Dispose; after Dispose the flag makes this call do nothing.
CarrierBotSpawner::~CarrierBotSpawner() {
    ManageListeners(false);
}

void CarrierBotSpawner::Initialize() {
    m_loadedAssetReferences.clear();
    m_spawnedCarrierBots.clear();
    m_spawnedGuardBots.clear();
    m_currentWaveIndex = 0;
    // Subscribed before the first wave starts, so that no carrier's death can go unheard.
    ManageListeners(true);
    SpawnCarrierWave(0);
}

// Tasks still waiting keep the spawner alive past this call. Whatever they finish creating later
// they release themselves, because they see m_disposed and the map emptied here no longer covers
// it.
void CarrierBotSpawner::Dispose() {
    m_disposed = true;
    ManageListeners(false);
    for (const auto& [id, asset] : m_loadedAssetReferences) {
        if (asset.IsValid()) {
            m_assetReferenceService->UnloadAssetReference(asset);
        }
    }
    m_loadedAssetReferences.clear();
    m_lifetime.Cancel();
}

// Without a bus it returns before the flag changes, so the flag is true only while the callbacks
// are registered.
void CarrierBotSpawner::ManageListeners(bool add) {
    if (add == m_listenersAdded || !m_eventBus) {
        return;
    }
    m_listenersAdded = add;
    const auto died = IEventBus::Callback<Events::CarrierDiedEvent>::From(this, &CarrierBotSpawner::OnCarrierDiedEvent);
    const auto despawned =
        IEventBus::Callback<Guards::Events::GuardDespawnedEvent>::From(this, &CarrierBotSpawner::OnGuardDespawnedEvent);
    if (add) {
        m_eventBus->AddListener<Events::CarrierDiedEvent>(died);
        m_eventBus->AddListener<Guards::Events::GuardDespawnedEvent>(despawned);
    } else {
        m_eventBus->RemoveListener<Events::CarrierDiedEvent>(died);
        m_eventBus->RemoveListener<Guards::Events::GuardDespawnedEvent>(despawned);
    }
}

// Affects guards whose creation finishes after this call, since SpawnGuard reads both bounds at
// that moment. A maximum of 0 or less leaves a guard the amount it came with.
void CarrierBotSpawner::SetGuardsMoneyAmountToSpawnOnDeath(int32_t minAmount, int32_t maxAmount) {
    m_guardsMinMoneyAmountToSpawnOnDeath = minAmount;
    m_guardsMaxMoneyAmountToSpawnOnDeath = maxAmount;
}

void CarrierBotSpawner::SpawnCarrierWave(int32_t waveIndex) {
    // The wait that led here is over. Left set, the flag would keep this wave from ever being
    // finished.
    m_nextWavePending = false;
    const Services::Levels::Data::LevelInfo level = m_levelsConfigService->CurrentLevel();
    // The index grows by one per finished wave and is not wrapped here, so the bounds of
    // CarrierWaves rest on WaveToPlay. An empty result schedules nothing further.
    const std::optional<std::size_t> wave = CarrierWaveRules::WaveToPlay(waveIndex, level.CarrierWaves.size());
    if (!wave) {
        GRVNLogger::LogWarning(
            "[CarrierBotSpawner] SpawnCarrierWave: the current level has no carrier waves; no "
            "carrier comes");
        return;
    }
    // A task without a spawn point ends before its call returns. With three carriers and no path
    // for the first, the pending count falls from 1 back to 0 inside the loop, and without this
    // flag the wave would be finished while two carriers had yet to start.
    m_startingWave = true;
    for (const Services::Levels::Data::CarrierInfo& carrierInfo : level.CarrierWaves[*wave].Carriers) {
        // Counted before the call, because the task may lower the count before it returns.
        ++m_pendingCarrierSpawns;
        SpawnCarrier(shared_from_this(), carrierInfo);
    }
    m_startingWave = false;
    // Catches a wave whose record list is empty or whose tasks all failed during the loop.
    FinishWaveLeftEmpty();
}

// Erases the carrier by name, then sweeps out entries whose object is gone. Only an event that
// removed something may end the wave: a repeated one could arrive while the map is empty because
// the next wave's carriers are still being created.
void CarrierBotSpawner::OnCarrierDiedEvent(Events::CarrierDiedEvent event) {
    bool removed = false;
    if (engine::Transform* carrier = event.carrier.Get()) {
        removed = m_spawnedCarrierBots.erase(carrier->GetGameObject().Name()) > 0;
    }
    // A carrier whose object went before the news arrived is known by its empty handle.
    for (auto it = m_spawnedCarrierBots.begin(); it != m_spawnedCarrierBots.end();) {
        if (it->second) {
            ++it;
        } else {
            it = m_spawnedCarrierBots.erase(it);
            removed = true;
        }
    }
    if (removed && m_spawnedCarrierBots.empty() && !m_nextWavePending) {
        OnCarrierWaveFinished(false);
    }
}

// Guards only leave their own map; their number has no say in when a wave ends.
void CarrierBotSpawner::OnGuardDespawnedEvent(Guards::Events::GuardDespawnedEvent event) {
    m_spawnedGuardBots.erase(event.guardName);
}

// Called wherever a carrier may have failed to appear, and acts only for the last of them. If two
// creations fail, the first still sees one pending and returns; the second sees none and finishes
// the wave.
void CarrierBotSpawner::FinishWaveLeftEmpty() {
    if (m_disposed || m_startingWave || m_nextWavePending || m_pendingCarrierSpawns > 0 ||
        !m_spawnedCarrierBots.empty()) {
        return;
    }
    OnCarrierWaveFinished(true);
}

void CarrierBotSpawner::OnCarrierWaveFinished(bool leftNoCarrier) {
    ++m_currentWaveIndex;
    // Stays set until SpawnCarrierWave clears it, so only one wait for a next wave runs at a time.
    m_nextWavePending = true;
    float delay = m_config->Settings().carrierWaveDelay;
    // With a configured delay of 0, a level whose carriers cannot be created would otherwise go
    // through a failed wave every frame.
    if (leftNoCarrier) {
        delay = std::max(delay, MIN_SECONDS_AFTER_EMPTY_WAVE);
    }
    SpawnNextWave(shared_from_this(), delay, m_lifetime.Token());
}

engine::Task<> CarrierBotSpawner::SpawnNextWave(std::shared_ptr<CarrierBotSpawner> self, float delaySeconds,
                                                engine::CancellationToken /*lifetime*/) {
    if (delaySeconds > 0.0f) {
        co_await engine::WaitRealMilliseconds(Characters::NPC::Spawner::BotSpawnRules::ToMilliseconds(delaySeconds));
    } else {
        co_await engine::NextFrame();
    }
    if (!self->m_disposed) {
        self->SpawnCarrierWave(self->m_currentWaveIndex);
    }
}

// An index outside the list falls back to a random path: with three paths, -1 or 5 gives one of 0
// to 2. The result is empty when there are no paths or the chosen one is gone, and SpawnCarrier
// then gives that carrier up.
std::optional<Level::Paths::WalkingSpawnPoint> CarrierBotSpawner::GetRandomPositionAndWalkingPoint(
    int32_t walkableAreaIndex) {
    // Stands in for a missing level, which is then handled like a level without paths.
    static const std::vector<engine::Ref<Level::Paths::WalkableArea>> NO_PATHS;
    const std::vector<engine::Ref<Level::Paths::WalkableArea>>& paths =
        m_gameLevel ? m_gameLevel->BriefcaseCarrierWalkableAreas() : NO_PATHS;
    const auto count = static_cast<int32_t>(paths.size());
    int32_t index = walkableAreaIndex;
    if (index < 0 || index >= count) {
        GRVNLogger::LogError("[CarrierBotSpawner] GetRandomPositionAndWalkingPoint: wrong walkableAreaIndex=" +
                             std::to_string(walkableAreaIndex) + ", we'll set random one");
        if (count == 0) {
            GRVNLogger::LogError(
                "[CarrierBotSpawner] GetRandomPositionAndWalkingPoint: the level has no carrier paths");
            return std::nullopt;
        }
        index = m_random->Range(0, count);
    }
    Level::Paths::WalkableArea* path = paths[static_cast<std::size_t>(index)].Get();
    if (path == nullptr) {
        return std::nullopt;
    }
    return path->GetRandomPositionAndWalkingPoint(false);
}

// Undoes a creation that must not be kept. Either part may be absent: an invalid reference is not
// unloaded, and a null object is not destroyed.
void CarrierBotSpawner::Release(const engine::assets::AssetReference& assetReference, engine::GameObject* object) {
    if (assetReference.IsValid()) {
        m_assetReferenceService->UnloadAssetReference(assetReference);
    }
    if (object != nullptr) {
        object->GetScene().App().Scenes().Destroy(*object);
    }
}

// The record is taken by value because the task outlives the level copy in SpawnCarrierWave. Each
// way out lowers the pending count exactly once.
engine::Task<> CarrierBotSpawner::SpawnCarrier(std::shared_ptr<CarrierBotSpawner> self,
                                               Services::Levels::Data::CarrierInfo carrierInfo) {
    const std::optional<Level::Paths::WalkingSpawnPoint> spawn =
        self->GetRandomPositionAndWalkingPoint(carrierInfo.PathID);
    if (!spawn) {
        --self->m_pendingCarrierSpawns;
        self->FinishWaveLeftEmpty();
        co_return;
    }
    const engine::TransformRef parent =
        self->m_gameSceneProviders ? self->m_gameSceneProviders->Carriers() : engine::TransformRef();
    const SpawnedCarrier spawned = co_await self->m_botCarrierFactory->Create(carrierInfo, spawn->position, parent);
    // Lowered before the result is examined, so success and failure both count. No wait lies
    // between this and the map entry below, so another task cannot find the wave empty in between.
    --self->m_pendingCarrierSpawns;
    BotCarrier* carrier = spawned.carrier.Get();
    if (carrier == nullptr || self->m_disposed) {
        self->Release(spawned.assetReference, carrier != nullptr ? &carrier->GetGameObject() : nullptr);
        self->FinishWaveLeftEmpty();
        co_return;
    }
    carrier->StartWalking(spawn->waypoint);
    // The running number is not reset between waves, which keeps ids apart when objects share a
    // name: the fifth carrier, made from an object named Carrier, becomes Carrier_4.
    const std::string id = carrier->GetGameObject().Name() + "_" + std::to_string(self->m_carriersSpawned);
    carrier->SetBotId(id);
    ++self->m_carriersSpawned;
    // Entered before the event goes out, so a death caused by a listener would already find the
    // carrier tracked.
    self->m_spawnedCarrierBots.try_emplace(id, engine::Ref<engine::GameObject>(carrier->GetGameObject().GetRef()));
    self->m_loadedAssetReferences.try_emplace(id, spawned.assetReference);
    if (self->m_eventBus) {
        self->m_eventBus->Send(
            Events::CarrierSpawnedEvent(engine::TransformRef(&carrier->GetTransform()), carrier->Level()));
    }
    const float distance = self->m_config->Settings().guardSpawnDistanceFromCarrier;
    // Guards are placed around where the carrier spawned, not where it has walked since. They need
    // its final id, so this follows SetBotId; the tasks are not awaited and may finish in any
    // order.
    for (int32_t k = 0; k < carrierInfo.Guards; ++k) {
        SpawnGuard(self, id, CarrierWaveRules::GuardPosition(spawn->position, k, carrierInfo.Guards, distance));
    }
}

// A guard that fails to appear is dropped without touching the wave, since guards are not part of
// the pending count.
engine::Task<> CarrierBotSpawner::SpawnGuard(std::shared_ptr<CarrierBotSpawner> self, std::string carrierId,
                                             glm::vec3 position) {
    const engine::TransformRef parent =
        self->m_gameSceneProviders ? self->m_gameSceneProviders->Guards() : engine::TransformRef();
    const Guards::SpawnedGuard spawned = co_await self->m_botGuardFactory->Create(carrierId, position, parent);
    Guards::BotGuard* guard = spawned.guard.Get();
    if (guard == nullptr || self->m_disposed) {
        self->Release(spawned.assetReference, guard != nullptr ? &guard->GetGameObject() : nullptr);
        co_return;
    }
    engine::GameObject& object = guard->GetGameObject();
    const std::string name = object.Name() + "_" + std::to_string(self->m_guardsSpawned);
    object.SetName(name);
    const int32_t maxAmount = self->m_guardsMaxMoneyAmountToSpawnOnDeath;
    if (maxAmount > 0) {
        // The minimum is capped so the range cannot be inverted, and the upper end of Range is
        // exclusive, hence the + 1. Bounds 2 and 4 give Range(2, 5), so 2 to 4; bounds 5 and 3
        // give Range(3, 4), so 3.
        const int32_t minAmount = std::min(self->m_guardsMinMoneyAmountToSpawnOnDeath, maxAmount);
        guard->SetMoneyAmountToSpawnOnDeath(self->m_random->Range(minAmount, maxAmount + 1));
    }
    ++self->m_guardsSpawned;
    // The key must equal the object's new name, by which OnGuardDespawnedEvent erases the entry.
    self->m_spawnedGuardBots.try_emplace(name, engine::Ref<engine::GameObject>(object.GetRef()));
    self->m_loadedAssetReferences.try_emplace(name, spawned.assetReference);
}

}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
