/*
 * Places the level's crates, lists them until they are collected or disposed of, and turns dropped
 * weapons into crates that fly and land. Work that waits on the factory runs in static coroutines
 * holding a shared pointer, so the spawner outlives the wait. Initial and dropped crates both pass
 * through Spawn, which tests m_disposed once the factory answers and sorts the result into the
 * crate list and the references to release. List and Unlist keep the crate list and the collected
 * subscriptions in step; their callers raise the update event.
 */
#include "Game/Crates/CrateSpawner.h"

#include <algorithm>
#include <utility>

#include "Game/Characters/Crates/DisposeNotVisibleWeaponCrate.h"
#include "Game/Characters/Crates/DisposeNotVisibleWeaponCrateEvent.h"
#include "Game/Characters/Crates/DroppedWeaponEvent.h"
#include "Game/Crates/CrateFactory.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/Levels/ILevelsConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace GRVN::Game::Crates {

using Characters::Crates::DisposeNotVisibleWeaponCrateEvent;
using Characters::Crates::DroppedWeaponEvent;
using QModules::EventsManager::IEventBus;

CrateSpawner::CrateSpawner(std::shared_ptr<Services::Levels::ILevelsConfigService> levelsConfigService,
                           engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                           std::shared_ptr<CrateFactory> crateFactory,
                           std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
                           std::shared_ptr<IEventBus> eventBus, std::shared_ptr<Services::Configs::Config> config,
                           std::shared_ptr<engine::Random> random,
                           std::shared_ptr<engine::tween::TweenManager> tweenManager)
    : m_levelsConfigService(std::move(levelsConfigService)),
      m_gameSceneProviders(std::move(gameSceneProviders)),
      m_crateFactory(std::move(crateFactory)),
      m_assetReferenceService(std::move(assetReferenceService)),
      m_eventBus(std::move(eventBus)),
      m_config(std::move(config)),
      m_random(std::move(random)),
      m_tweenManager(std::move(tweenManager)) {}

// The callbacks on the bus and on the listed crates bind `this`, so they must come off before the
// object goes. After Dispose this finds nothing left to do, as the listener flag is down and the
// list empty.
CrateSpawner::~CrateSpawner() {
    ManageListeners(false);
    for (const engine::Ref<ICrate>& crate : m_spawnedCrates) {
        if (const engine::Ref<BaseCrate> listed = crate.As<BaseCrate>()) {
            listed->Collected().Remove(
                BaseCrate::CollectedCallback::From(this, &CrateSpawner::OnSpawnedCrateCollected));
        }
    }
}

void CrateSpawner::Initialize() {
    m_spawnedCrates.clear();
    m_loadedAssetReferences.clear();
    // The task is not awaited, so Initialize may return before the crates exist;
    // InitialCratesSpawned tells when they do. shared_from_this needs the spawner to be owned by a
    // shared pointer already.
    SpawnInitialCrates(shared_from_this());
}

engine::Task<> CrateSpawner::SpawnInitialCrates(std::shared_ptr<CrateSpawner> self) {
    // A copy, because the loops below suspend at each crate and must not walk data that could
    // change meanwhile.
    const Services::Levels::Data::LevelInfo level = self->m_levelsConfigService->CurrentLevel();
    for (const Services::Levels::Data::WeaponCrateInfo& weapon : level.WeaponCrateSpawnPositions) {
        // Waiting for each crate before asking for the next keeps the initial crates in level
        // order: two weapons and one medkit are listed as weapon, weapon, medkit.
        co_await Spawn(self, CrateType::Weapon, weapon.Id, weapon.Position, true);
        if (self->m_disposed) {
            co_return;
        }
    }
    for (const glm::vec3& position : level.MedkitSpawnPositions) {
        co_await Spawn(self, CrateType::Medkit, "", position, true);
        if (self->m_disposed) {
            co_return;
        }
    }
    // The flag goes up before the event so that handlers already read it as true. One event covers
    // the whole initial batch, and drops are heard only after it.
    self->m_initialCratesSpawned = true;
    self->m_updateCratesSpawned.Invoke();
    self->ManageListeners(true);
}

engine::Task<engine::Ref<BaseCrate>> CrateSpawner::SpawnCrate(CrateType crateType, std::string id, glm::vec3 position,
                                                              bool addToSpawnedCrates) {
    return Spawn(shared_from_this(), crateType, std::move(id), position, addToSpawnedCrates);
}

// `self` is a by-value parameter and so lives in the coroutine's frame; a plain member coroutine
// would hold only `this` across the wait.
engine::Task<engine::Ref<BaseCrate>> CrateSpawner::Spawn(std::shared_ptr<CrateSpawner> self, CrateType crateType,
                                                         std::string id, glm::vec3 position, bool addToSpawnedCrates) {
    const engine::TransformRef parent =
        self->m_gameSceneProviders ? self->m_gameSceneProviders->Crates() : engine::TransformRef();
    const SpawnedCrate spawned = co_await self->m_crateFactory->Create(crateType, std::move(id), position, parent);
    // Dispose has already emptied both lists, so nothing would release a late arrival; the crate
    // and its reference are let go here instead.
    if (self->m_disposed) {
        if (spawned.assetReference.IsValid()) {
            self->m_assetReferenceService->UnloadAssetReference(spawned.assetReference);
        }
        if (BaseCrate* crate = spawned.crate.Get()) {
            crate->Dispose();
        }
        co_return engine::Ref<BaseCrate>();
    }
    // The crate and its reference are handled apart: a reference is kept even when there is no
    // crate or the crate stays unlisted, as a dropped one does during its flight.
    if (spawned.crate && addToSpawnedCrates) {
        self->List(spawned.crate);
    }
    self->Keep(spawned.assetReference);
    co_return spawned.crate;
}

void CrateSpawner::Keep(const engine::assets::AssetReference& assetReference) {
    // An empty reference has nothing to release.
    if (assetReference.IsValid()) {
        m_loadedAssetReferences.push_back(assetReference);
    }
}

void CrateSpawner::List(const engine::Ref<BaseCrate>& crate) {
    m_spawnedCrates.push_back(crate);
    crate->Collected().Add(BaseCrate::CollectedCallback::From(this, &CrateSpawner::OnSpawnedCrateCollected));
}

// `crate` must not refer to an element of m_spawnedCrates, since erase would shift another crate
// into its place before the subscription is removed. The handlers pass their own copies. They also
// use the result to announce only real changes.
bool CrateSpawner::Unlist(const engine::Ref<ICrate>& crate) {
    const auto found = std::find(m_spawnedCrates.begin(), m_spawnedCrates.end(), crate);
    if (found == m_spawnedCrates.end()) {
        return false;
    }
    m_spawnedCrates.erase(found);
    if (const engine::Ref<BaseCrate> listed = crate.As<BaseCrate>()) {
        listed->Collected().Remove(BaseCrate::CollectedCallback::From(this, &CrateSpawner::OnSpawnedCrateCollected));
    }
    return true;
}

void CrateSpawner::OnSpawnedCrateCollected(bool hasCooldown, engine::Ref<ICrate> crate) {
    // A crate that comes back stays listed; hidden, it is on cooldown and collectors pass it by.
    if (hasCooldown || !Unlist(crate)) {
        return;
    }
    // Listeners see the list without the crate while its object has not yet been disposed of here.
    // One of them may destroy it, hence the fresh Get below.
    m_updateCratesSpawned.Invoke();
    if (ICrate* alive = crate.Get()) {
        alive->Dispose();
    }
}

void CrateSpawner::ManageListeners(bool add) {
    // Repeated calls with the same value do nothing, which lets both Dispose and the destructor
    // ask for removal.
    if (add == m_listenersAdded || !m_eventBus) {
        return;
    }
    m_listenersAdded = add;
    // Removal builds these anew instead of storing them, so it relies on callbacks made from the
    // same object and method comparing equal.
    const auto dropped = IEventBus::Callback<DroppedWeaponEvent>::From(this, &CrateSpawner::OnDroppedWeaponEvent);
    const auto notVisible = IEventBus::Callback<DisposeNotVisibleWeaponCrateEvent>::From(
        this, &CrateSpawner::OnDisposeNotVisibleWeaponCrateEvent);
    if (add) {
        m_eventBus->AddListener<DroppedWeaponEvent>(dropped);
        m_eventBus->AddListener<DisposeNotVisibleWeaponCrateEvent>(notVisible);
    } else {
        m_eventBus->RemoveListener<DroppedWeaponEvent>(dropped);
        m_eventBus->RemoveListener<DisposeNotVisibleWeaponCrateEvent>(notVisible);
    }
}

void CrateSpawner::OnDroppedWeaponEvent(DroppedWeaponEvent droppedWeapon) {
    DropWeapon(shared_from_this(), std::move(droppedWeapon));
}

glm::vec3 CrateSpawner::DropDirection() const {
    const std::vector<glm::vec3>& directions = m_config->Settings().dropWeaponDirections;
    if (directions.empty()) {
        // Nothing configured: the crate lands where it was thrown from.
        return glm::vec3(0.0f);
    }
    if (directions.size() < 2) {
        return directions.front();
    }
    // Counts on Range leaving out its upper bound: four directions give Range(0, 4) and an index
    // from 0 to 3.
    return directions[static_cast<std::size_t>(m_random->Range(0, static_cast<int32_t>(directions.size())))];
}

// The event is taken by value because its collector and weapon data are still read after
// suspension points.
engine::Task<> CrateSpawner::DropWeapon(std::shared_ptr<CrateSpawner> self, DroppedWeaponEvent droppedWeapon) {
    const engine::Transform* collector = droppedWeapon.playerCollector.Get();
    if (collector == nullptr || !droppedWeapon.weaponData) {
        co_return;
    }
    glm::vec3 from = collector->Position();
    // Spawned unlisted, so the crate is absent from SpawnedCrates until it lands. A null result
    // covers both a crate that could not be made and a spawner disposed during the load.
    const engine::Ref<BaseCrate> crate =
        co_await Spawn(self, CrateType::Weapon, droppedWeapon.weaponData->Id(), from, false);
    BaseCrate* made = crate.Get();
    if (made == nullptr) {
        co_return;
    }
    // Where the collector is now, after the template's load; its moves during the flight are
    // not followed.
    if (const engine::Transform* now = droppedWeapon.playerCollector.Get()) {
        from = now->Position();
    }
    const auto& settings = self->m_config->Settings();
    // From (2, 0, 3) with direction (1, 0, 0) and distance 1.5 the crate lands at (3.5, 0.2, 3).
    // With no directions configured only the raise remains, giving (2, 0.2, 3).
    const glm::vec3 landing = from + self->DropDirection() * settings.dropWeaponDistance + DROP_LANDING_RAISE;
    engine::Transform& transform = made->GetTransform();
    // Starts at nothing and reaches full size after 0.5 of the flight's 1 second.
    transform.SetLocalScale(glm::vec3(0.0f));
    self->m_tweenManager->Scale(transform, glm::vec3(1.0f), DROP_GROW_SECONDS).SetEase(engine::tween::Ease::OutExpo);
    // A weak pointer, so that a running flight does not keep the spawner alive.
    const std::weak_ptr<CrateSpawner> spawner = self;
    self->m_tweenManager->Move(transform, landing, DROP_FLIGHT_SECONDS)
        .SetEase(engine::tween::Ease::OutExpo)
        .OnComplete([spawner, crate] { OnDroppedCrateLanded(spawner, crate); });
}

void CrateSpawner::OnDroppedCrateLanded(const std::weak_ptr<CrateSpawner>& spawner,
                                        const engine::Ref<BaseCrate>& crate) {
    BaseCrate* landed = crate.Get();
    if (landed == nullptr) {
        return;
    }
    const std::shared_ptr<CrateSpawner> self = spawner.lock();
    if (!self || self->m_disposed) {
        // Its reference went with the spawner's.
        landed->Dispose();
        return;
    }
    // Added only on landing, so a crate in flight does not carry this component.
    if (self->m_config->Settings().dropWeaponDisappear) {
        landed->GetGameObject().AddComponent<Characters::Crates::DisposeNotVisibleWeaponCrate>()->Init(
            self->m_eventBus);
    }
    self->List(crate);
    self->m_updateCratesSpawned.Invoke();
}

// Unlike a collected crate, this one is only unlisted and announced; its disposal is not done
// here.
void CrateSpawner::OnDisposeNotVisibleWeaponCrateEvent(DisposeNotVisibleWeaponCrateEvent event) {
    if (Unlist(event.crate)) {
        m_updateCratesSpawned.Invoke();
    }
}

// Listeners go first so that no new drop starts during the teardown. Crates are disposed of before
// the references to their templates are released.
void CrateSpawner::Dispose() {
    ManageListeners(false);
    // Taken out first: disposing of a crate may reach back into the list.
    const std::vector<engine::Ref<ICrate>> listed = std::move(m_spawnedCrates);
    m_spawnedCrates.clear();
    for (const engine::Ref<ICrate>& crate : listed) {
        // Unsubscribed before disposal, so the crate can no longer call back into
        // OnSpawnedCrateCollected.
        if (const engine::Ref<BaseCrate> ours = crate.As<BaseCrate>()) {
            ours->Collected().Remove(BaseCrate::CollectedCallback::From(this, &CrateSpawner::OnSpawnedCrateCollected));
        }
        if (ICrate* alive = crate.Get()) {
            alive->Dispose();
        }
    }
    const std::vector<engine::assets::AssetReference> references = std::move(m_loadedAssetReferences);
    m_loadedAssetReferences.clear();
    for (const engine::assets::AssetReference& reference : references) {
        m_assetReferenceService->UnloadAssetReference(reference);
    }
    // Read by coroutines and flights still pending, which then clean up after themselves. Nothing
    // resets it, so a disposed spawner stays disposed.
    m_disposed = true;
}

}  // namespace GRVN::Game::Crates
