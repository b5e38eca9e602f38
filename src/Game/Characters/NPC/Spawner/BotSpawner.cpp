/*
 * Fills a level's streets with civilians and police and replaces those that die. Initialize starts
 * one spawn coroutine per character in the level's quotas, then listens for deaths and police
 * level changes. A spawn waits for its factory, sets the character up and registers it under an
 * id, by which a death event later finds it; Respawn then waits out a delay and starts new spawns.
 * The coroutines hold the spawner by shared_ptr and check m_disposed after waiting, so the spawner
 * must be owned by a shared_ptr and may outlive Dispose.
 */
#include "Game/Characters/NPC/Spawner/BotSpawner.h"

#include <utility>
#include <vector>

#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"
#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "Game/Characters/NPC/Civilians/BotCivilian.h"
#include "Game/Characters/NPC/Events/CivilianDiedEvent.h"
#include "Game/Characters/NPC/Events/PoliceDiedEvent.h"
#include "Game/Characters/NPC/Events/PoliceLevelChangedEvent.h"
#include "Game/Characters/NPC/Events/PoliceSpawnedEvent.h"
#include "Game/Characters/NPC/Police/BotPolice.h"
#include "Game/Characters/NPC/Spawner/BotCivilianFactory.h"
#include "Game/Characters/NPC/Spawner/BotPoliceFactory.h"
#include "Game/Characters/NPC/Spawner/BotSpawnRules.h"
#include "Game/Level/IGameLevel.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "Game/Level/Paths/WalkingWaypoint.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "Services/Configs/Config.h"
#include "Services/Levels/ILevelsConfigService.h"
#include "Services/Police/IPoliceConfigService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavigationSystem.h"

namespace GRVN::Game::Characters::NPC::Spawner {

using QModules::EventsManager::IEventBus;

namespace {

void LogPoliceLevelNotFound(int32_t level) {
    GRVNLogger::LogError("[BotSpawner] Police level " + std::to_string(level) + " not found");
}

// Goes through the scene manager of the application that the character's own scene belongs to, so
// callers need not know the scene.
void DestroyCharacter(engine::GameObject& character) {
    character.GetScene().App().Scenes().Destroy(character);
}

}  // namespace

// Spawning has to wait for Initialize, because shared_from_this does not work until a shared_ptr
// owns the finished object.
BotSpawner::BotSpawner(std::shared_ptr<Services::Configs::Config> config,
                       std::shared_ptr<BotCivilianFactory> civilianFactory,
                       std::shared_ptr<BotPoliceFactory> policeFactory,
                       engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                       engine::Ref<Level::IGameLevel> gameLevel, std::shared_ptr<IEventBus> eventBus,
                       std::shared_ptr<Services::Levels::ILevelsConfigService> levelsConfigService,
                       std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
                       std::shared_ptr<Services::Police::IPoliceConfigService> policeConfigService,
                       std::shared_ptr<engine::Random> random,
                       std::shared_ptr<engine::navigation::NavigationSystem> navigation)
    : m_config(std::move(config)),
      m_civilianFactory(std::move(civilianFactory)),
      m_policeFactory(std::move(policeFactory)),
      m_gameSceneProviders(std::move(gameSceneProviders)),
      m_gameLevel(std::move(gameLevel)),
      m_eventBus(std::move(eventBus)),
      m_levelsConfigService(std::move(levelsConfigService)),
      m_assetReferenceService(std::move(assetReferenceService)),
      m_policeConfigService(std::move(policeConfigService)),
      m_random(std::move(random)),
      m_navigation(std::move(navigation)) {}

// The listeners are bound to this object and must be gone before it is. After Dispose this does
// nothing, as they are already removed.
BotSpawner::~BotSpawner() {
    ManageListeners(false);
}

void BotSpawner::Initialize() {
    m_spawnedBots.clear();
    m_loadedAssetReferences.clear();
    // A local copy, because PoliceListForLevel returns a reference into it.
    const Services::Levels::Data::LevelInfo level = m_levelsConfigService->CurrentLevel();
    for (const Services::Levels::Data::WalkableAreaInfo& quota : level.CiviliansWalkableAreas) {
        // Checked once per quota, so a quota with a bad path id moves as a whole to one
        // replacement path. Without a path the loop below does not run.
        const std::optional<int32_t> path = CheckedPath(quota.PathID);
        for (int32_t i = 0; path && i < quota.Amount; ++i) {
            // The -1 asks for a random place on the path. The player's distance plays no part in
            // these first civilian spawns, while the police below do keep it.
            SpawnCivilian(shared_from_this(), *path, -1);
        }
    }
    SpawnPoliceOfList(BotSpawnRules::PoliceListForLevel(level, m_policeLevel));
    ManageListeners(true);
}

// Stops listening, gives back the asset references and ends the pending work. The references of
// dead characters are still in the map, because Respawn erases only from m_spawnedBots, so they
// are given back here too.
void BotSpawner::Dispose() {
    ManageListeners(false);
    for (const auto& [id, asset] : m_loadedAssetReferences) {
        if (asset.IsValid()) {
            m_assetReferenceService->UnloadAssetReference(asset);
        }
    }
    m_loadedAssetReferences.clear();
    // Spawns still waiting for their factory see this flag when they resume and release what they
    // received. It is set before Cancel, so a coroutine resumed by the cancellation would already
    // find it. Nothing here clears it again, so a disposed spawner is not for reuse.
    m_disposed = true;
    m_lifetime.Cancel();
}

void BotSpawner::ManageListeners(bool add) {
    // Makes repeated calls harmless: a second add does not register the listeners twice, and the
    // destructor after Dispose does not remove them twice.
    if (add == m_listenersAdded || !m_eventBus) {
        return;
    }
    m_listenersAdded = add;
    // Removal passes newly built callbacks for the same object and methods, so it relies on such
    // callbacks comparing equal to the ones added.
    const auto civilian = IEventBus::Callback<Events::CivilianDiedEvent>::From(this, &BotSpawner::OnCivilianDied);
    const auto police = IEventBus::Callback<Events::PoliceDiedEvent>::From(this, &BotSpawner::OnPoliceDied);
    const auto level =
        IEventBus::Callback<Events::PoliceLevelChangedEvent>::From(this, &BotSpawner::OnPoliceLevelChanged);
    if (add) {
        m_eventBus->AddListener<Events::CivilianDiedEvent>(civilian);
        m_eventBus->AddListener<Events::PoliceDiedEvent>(police);
        m_eventBus->AddListener<Events::PoliceLevelChangedEvent>(level);
    } else {
        m_eventBus->RemoveListener<Events::CivilianDiedEvent>(civilian);
        m_eventBus->RemoveListener<Events::PoliceDiedEvent>(police);
        m_eventBus->RemoveListener<Events::PoliceLevelChangedEvent>(level);
    }
}

// Gives an index that WalkableAreas can take. With 3 paths, ids 0 to 2 come back unchanged, while
// 7 is logged and replaced by a random one of 0 to 2. Only a missing level or one without paths
// gives nullopt.
std::optional<int32_t> BotSpawner::CheckedPath(int32_t pathId) const {
    const auto count = m_gameLevel ? static_cast<int32_t>(m_gameLevel->WalkableAreas().size()) : 0;
    if (pathId >= 0 && pathId < count) {
        return pathId;
    }
    if (count == 0) {
        GRVNLogger::LogError("[BotSpawner] Path " + std::to_string(pathId) + " not found: the level has no paths");
        return std::nullopt;
    }
    const int32_t replacement = m_random->Range(0, count);
    GRVNLogger::LogError("[BotSpawner] Path " + std::to_string(pathId) + " not found, using path " +
                         std::to_string(replacement));
    return replacement;
}

// Without providers or a main character the result is nullopt, which makes CandidateWaypoints
// accept every waypoint.
std::optional<glm::vec3> BotSpawner::PlayerPosition() const {
    const engine::TransformRef player =
        m_gameSceneProviders ? m_gameSceneProviders->MainCharacterTransform() : engine::TransformRef();
    return player ? std::optional<glm::vec3>(player->Position()) : std::nullopt;
}

// The path must come from CheckedPath or PathHolding, because neither the level nor the index is
// checked here.
std::vector<int32_t> BotSpawner::CandidatesOnPath(int32_t path, float minDistance) const {
    std::vector<glm::vec3> positions;
    for (const engine::Ref<Level::Paths::WalkingWaypoint>& waypoint :
         m_gameLevel->WalkableAreas()[static_cast<std::size_t>(path)]->WalkingWayPoints()) {
        // A missing waypoint still takes its slot, placed at the origin, so the resulting indexes
        // match those of WalkingWayPoints.
        positions.push_back(waypoint ? waypoint->Position() : glm::vec3(0.0f));
    }
    return BotSpawnRules::CandidateWaypoints(positions, PlayerPosition(), minDistance);
}

// The current level's row supplies the distance to keep from the player. Without a row the whole
// list is skipped.
void BotSpawner::SpawnPoliceOfList(const std::vector<Services::Levels::Data::WalkableAreaInfo>& list) {
    const std::optional<Services::Police::IPoliceConfigService::PoliceRow> row =
        m_policeConfigService->GetPoliceByLevel(m_policeLevel);
    if (!row) {
        LogPoliceLevelNotFound(m_policeLevel);
        return;
    }
    for (const Services::Levels::Data::WalkableAreaInfo& quota : list) {
        SpawnPoliceInPath(quota.PathID, row->respawnMinDistanceFromPlayer, quota.Amount);
    }
}

void BotSpawner::SpawnPoliceInPath(int32_t pathId, float minDistance, int32_t amount) {
    const std::optional<int32_t> path = CheckedPath(pathId);
    if (!path) {
        return;
    }
    const std::vector<int32_t> candidates = CandidatesOnPath(*path, minDistance);
    // The emptiness test keeps Range from being asked for a number out of nothing. Each draw is
    // independent, so several police may start at the same waypoint.
    for (int32_t i = 0; i < amount && !candidates.empty(); ++i) {
        const int32_t pick = m_random->Range(0, static_cast<int32_t>(candidates.size()));
        SpawnPolice(shared_from_this(), *path, candidates[static_cast<std::size_t>(pick)]);
    }
}

// Moves a point onto the navigation mesh when some of it lies within SPAWN_SAMPLE_DISTANCE.
// Otherwise, or without a navigation system, the point is used as it is.
glm::vec3 BotSpawner::OnNavMesh(const glm::vec3& point) const {
    engine::navigation::NavMeshHit hit;
    if (m_navigation && m_navigation->SamplePosition(point, SPAWN_SAMPLE_DISTANCE, hit)) {
        return hit.position;
    }
    return point;
}

// Renames the character to a unique id and files it under that id. The counter belongs to the
// caller and only grows, so a dead character's id is not reused: at a count of 7, "Police" becomes
// "Police_7". Civilians and police count separately, so their base names must differ for the ids
// to stay unique.
void BotSpawner::Register(engine::GameObject& character, int32_t& counter,
                          const engine::assets::AssetReference& asset) {
    const std::string id = character.Name() + "_" + std::to_string(counter);
    character.SetName(id);
    ++counter;
    m_spawnedBots[id] = engine::Ref<engine::GameObject>(character.GetRef());
    m_loadedAssetReferences[id] = asset;
    // Its drop is announced under its id.
    if (engine::Ref<Money::SpawnsMoneyOnDeath> drop = character.GetComponent<Money::SpawnsMoneyOnDeath>()) {
        drop->SetCharacterId(id);
    }
}

// Undoes a spawn that finished after Dispose. Such a character was never registered, so its
// reference has to be given back here.
void BotSpawner::Release(const SpawnedStreetCharacter& spawned) {
    if (spawned.assetReference.IsValid()) {
        m_assetReferenceService->UnloadAssetReference(spawned.assetReference);
    }
    if (engine::GameObject* character = spawned.character.Get()) {
        DestroyCharacter(*character);
    }
}

// `self` is passed by value so that the coroutine's frame keeps the spawner alive across the wait.
// A negative waypointIndex means a random place on the path; any other must be a valid index into
// its waypoints.
engine::Task<> BotSpawner::SpawnCivilian(std::shared_ptr<BotSpawner> self, int32_t path, int32_t waypointIndex) {
    Level::Paths::WalkableArea& area = *self->m_gameLevel->WalkableAreas()[static_cast<std::size_t>(path)];
    Level::Paths::WalkingSpawnPoint spawn;
    if (waypointIndex >= 0) {
        spawn.waypoint = area.WalkingWayPoints()[static_cast<std::size_t>(waypointIndex)];
        spawn.position = area.GetRandomPositionWalkingWaypoint(waypointIndex);
    } else {
        spawn = area.GetRandomPositionAndWalkingPoint(false);
    }
    const engine::TransformRef parent =
        self->m_gameSceneProviders ? self->m_gameSceneProviders->Civilians() : engine::TransformRef();
    const SpawnedStreetCharacter spawned = co_await self->m_civilianFactory->Create(
        Civilians::CivilianSkinType::Unknown, self->OnNavMesh(spawn.position), parent);
    engine::GameObject* character = spawned.character.Get();
    // By the factory's contract the failure is already logged.
    if (character == nullptr) {
        co_return;
    }
    // Dispose may have run during the wait, and it could not know about this character or its
    // reference.
    if (self->m_disposed) {
        self->Release(spawned);
        co_return;
    }
    if (engine::Ref<Civilians::BotCivilian> civilian = character->GetComponent<Civilians::BotCivilian>()) {
        civilian->StartWalking(spawn.waypoint);
        // The upper end of Range is exclusive, hence the + 1: limits 2 and 5 give 2, 3, 4 or 5. A
        // maximum of 0 or less leaves the character's own amount alone.
        if (self->m_civiliansMaxMoneyAmountToSpawnOnDeath > 0) {
            civilian->SetMoneyAmountToSpawnOnDeath(self->m_random->Range(
                self->m_civiliansMinMoneyAmountToSpawnOnDeath, self->m_civiliansMaxMoneyAmountToSpawnOnDeath + 1));
        }
    }
    self->Register(*character, self->m_civiliansSpawned, spawned.assetReference);
}

// Follows the same steps as SpawnCivilian, but always needs a valid waypointIndex, and can still
// turn the character away once it is made.
engine::Task<> BotSpawner::SpawnPolice(std::shared_ptr<BotSpawner> self, int32_t path, int32_t waypointIndex) {
    // Read before the wait, so the skin and the Setup below go by the same level even if
    // m_policeLevel changes meanwhile.
    const int32_t level = self->m_policeLevel;
    Level::Paths::WalkableArea& area = *self->m_gameLevel->WalkableAreas()[static_cast<std::size_t>(path)];
    const engine::Ref<Level::Paths::WalkingWaypoint> waypoint =
        area.WalkingWayPoints()[static_cast<std::size_t>(waypointIndex)];
    const glm::vec3 position = self->OnNavMesh(area.GetRandomPositionWalkingWaypoint(waypointIndex));
    const engine::TransformRef parent =
        self->m_gameSceneProviders ? self->m_gameSceneProviders->Police() : engine::TransformRef();
    const SpawnedStreetCharacter spawned = co_await self->m_policeFactory->Create(level, position, parent);
    engine::GameObject* character = spawned.character.Get();
    if (character == nullptr) {
        co_return;
    }
    if (self->m_disposed) {
        self->Release(spawned);
        co_return;
    }
    if (engine::Ref<Police::BotPolice> police = character->GetComponent<Police::BotPolice>()) {
        // An unarmed police (no row, or no weapon) is not let into the street.
        // Its template stays held: other police made from it share the reference.
        if (!police->Setup(level)) {
            DestroyCharacter(*character);
            co_return;
        }
        police->StartWalking(waypoint);
        if (self->m_policeMaxMoneyAmountToSpawnOnDeath > 0) {
            police->SetMoneyAmountToSpawnOnDeath(self->m_random->Range(self->m_policeMinMoneyAmountToSpawnOnDeath,
                                                                       self->m_policeMaxMoneyAmountToSpawnOnDeath + 1));
        }
    }
    self->Register(*character, self->m_policeSpawned, spawned.assetReference);
    // Sent after Register, so that listeners meet the police under its final id.
    if (self->m_eventBus) {
        auto event = std::make_shared<Events::PoliceSpawnedEvent>();
        event->police = engine::Ref<engine::GameObject>(character->GetRef());
        self->m_eventBus->Send(std::move(event));
    }
}

// Starts a respawn without waiting for it. The amount is per death: with CiviliansRespawnAmount at
// 2, one dead civilian brings two new ones. The delay and the distance come from the general
// settings.
void BotSpawner::OnCivilianDied(Events::CivilianDiedEvent event) {
    const auto& settings = m_config->Settings();
    Respawn(shared_from_this(),
            RespawnOrder{event.civilianId, m_levelsConfigService->CurrentLevel().CiviliansRespawnAmount,
                         settings.civiliansRespawnSeconds, settings.civiliansRespawnMinDistanceFromPlayer, false},
            m_lifetime.Token());
}

// The delay and the distance are fixed by the police level at the time of death. The quotas and
// the new police's own level are read after the delay, so they follow a level change in between.
void BotSpawner::OnPoliceDied(Events::PoliceDiedEvent event) {
    const std::optional<Services::Police::IPoliceConfigService::PoliceRow> row =
        m_policeConfigService->GetPoliceByLevel(m_policeLevel);
    if (!row) {
        LogPoliceLevelNotFound(m_policeLevel);
        return;
    }
    Respawn(shared_from_this(),
            RespawnOrder{event.policeId, m_levelsConfigService->CurrentLevel().PoliceRespawnAmount, row->respawnSeconds,
                         row->respawnMinDistanceFromPlayer, true},
            m_lifetime.Token());
}

// Compares waypoints by identity, not position. If paths share a waypoint, the first path holding
// it is returned.
std::optional<int32_t> BotSpawner::PathHolding(const engine::Ref<Level::Paths::WalkingWaypoint>& waypoint) const {
    if (!waypoint || !m_gameLevel) {
        return std::nullopt;
    }
    const auto& areas = m_gameLevel->WalkableAreas();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (const engine::Ref<Level::Paths::WalkingWaypoint>& candidate : areas[i]->WalkingWayPoints()) {
            if (candidate == waypoint) {
                return static_cast<int32_t>(i);
            }
        }
    }
    return std::nullopt;
}

// Takes the dead character off the list, waits, then spawns `amount` new ones, on its old path if
// possible. The entry is erased before the wait, so a second death event for the same id finds
// nothing and spawns nobody.
engine::Task<> BotSpawner::Respawn(std::shared_ptr<BotSpawner> self, RespawnOrder order,
                                   engine::CancellationToken /*lifetime*/) {
    const auto dead = self->m_spawnedBots.find(order.id);
    if (dead == self->m_spawnedBots.end()) {
        co_return;
    }
    // Read before the delay, as the body may be destroyed by the end of it. If it is already gone,
    // or was not a walker, the waypoint stays null and another path is chosen below.
    engine::Ref<Level::Paths::WalkingWaypoint> lastWaypoint;
    if (engine::GameObject* body = dead->second.Get()) {
        if (engine::Ref<Behaviours::WalkingAround> walking = body->GetComponent<Behaviours::WalkingAround>()) {
            lastWaypoint = walking->NextWalkingWaypoint();
        }
    }
    // Has to follow the reading of the body, because erasing invalidates `dead`. It is done even
    // when the amount is 0, so the dead do not linger in the list.
    self->m_spawnedBots.erase(dead);
    if (order.amount <= 0) {
        co_return;
    }
    if (order.delaySeconds > 0.0f) {
        co_await engine::WaitRealMilliseconds(BotSpawnRules::ToMilliseconds(order.delaySeconds));
    }
    if (self->m_disposed) {
        co_return;
    }
    const std::optional<int32_t> heldBy = self->PathHolding(lastWaypoint);
    if (!order.police) {
        // -1 is not a valid index, so CheckedPath falls back to a random path when the old one is
        // unknown.
        const std::optional<int32_t> path = heldBy ? heldBy : self->CheckedPath(-1);
        if (!path) {
            co_return;
        }
        // Measured after the delay, so the distance is kept from where the player is now.
        const std::vector<int32_t> candidates = self->CandidatesOnPath(*path, order.minDistance);
        for (int32_t i = 0; i < order.amount && !candidates.empty(); ++i) {
            const int32_t pick = self->m_random->Range(0, static_cast<int32_t>(candidates.size()));
            SpawnCivilian(self, *path, candidates[static_cast<std::size_t>(pick)]);
        }
        co_return;
    }
    // Read after the delay, since the police level may have changed. The copy must stay in scope
    // because `list` refers into it.
    const Services::Levels::Data::LevelInfo level = self->m_levelsConfigService->CurrentLevel();
    const std::vector<Services::Levels::Data::WalkableAreaInfo>& list =
        BotSpawnRules::PoliceListForLevel(level, self->m_policeLevel);
    if (list.empty()) {
        co_return;
    }
    // A random quota's path is the fallback, and the loop replaces it with the old path if the
    // current quotas still include that. With quotas for paths 1 and 4, a death on 4 respawns on
    // 4, and a death on 2 respawns on 1 or 4.
    int32_t path = list[static_cast<std::size_t>(self->m_random->Range(0, static_cast<int32_t>(list.size())))].PathID;
    for (const Services::Levels::Data::WalkableAreaInfo& quota : list) {
        if (heldBy && quota.PathID == *heldBy) {
            path = *heldBy;
            break;
        }
    }
    self->SpawnPoliceInPath(path, order.minDistance, order.amount);
}

// An unchanged level is ignored, because each pass through here adds another full set of police.
void BotSpawner::OnPoliceLevelChanged(std::shared_ptr<Events::PoliceLevelChangedEvent> event) {
    if (!event || event->level == m_policeLevel) {
        return;
    }
    // Set before anything else, since SpawnPoliceOfList and SpawnPolice read the level from this
    // field.
    m_policeLevel = event->level;
    for (const auto& [id, bot] : m_spawnedBots) {
        if (engine::GameObject* object = bot.Get()) {
            if (engine::Ref<Police::BotPolice> police = object->GetComponent<Police::BotPolice>()) {
                police->UpdateAggressionLevel(m_policeLevel);
            }
        }
    }
    const Services::Levels::Data::LevelInfo level = m_levelsConfigService->CurrentLevel();
    // The new level's quotas come on top of the police already in the street; nobody is removed.
    SpawnPoliceOfList(BotSpawnRules::PoliceListForLevel(level, m_policeLevel));
}

// Sends pursuing police and panicking civilians back to walking from their closest waypoint. Those
// in neither state are left on their way.
void BotSpawner::RestoreWalkingAnimations() {
    for (const auto& [id, bot] : m_spawnedBots) {
        engine::GameObject* object = bot.Get();
        if (object == nullptr) {
            continue;
        }
        if (engine::Ref<Police::BotPolice> police = object->GetComponent<Police::BotPolice>()) {
            if (police->IsPursuing()) {
                police->WalkFromClosestWaypoint();
            }
        } else if (engine::Ref<Civilians::BotCivilian> civilian = object->GetComponent<Civilians::BotCivilian>()) {
            if (civilian->IsRunningInPanic()) {
                civilian->WalkFromClosestWaypoint();
            }
        }
    }
}

// Visits the registered characters that still exist and have a T, which is how police and
// civilians are told apart in the shared map. The action must not add to or remove from
// m_spawnedBots, because the loop is iterating over it.
template <typename T, typename Action>
void BotSpawner::ForEachSpawned(Action action) const {
    for (const auto& [id, bot] : m_spawnedBots) {
        if (engine::GameObject* object = bot.Get()) {
            if (engine::Ref<T> component = object->GetComponent<T>()) {
                action(*component);
            }
        }
    }
}

// Reaches the characters registered at the time of the call.
void BotSpawner::ListenProjectiles(bool listen) {
    ForEachSpawned<Police::BotPolice>([listen](Police::BotPolice& police) { police.ListenProjectiles(listen); });
    ForEachSpawned<Civilians::BotCivilian>(
        [listen](Civilians::BotCivilian& civilian) { civilian.ListenProjectiles(listen); });
}

// Stores the limits for later spawns and gives each present civilian its own draw, so limits 1 and
// 3 give 1, 2 or 3 apiece. A maximum of 0 or less stops later spawns from drawing an amount and
// leaves the present ones unchanged.
void BotSpawner::SetCiviliansMoneyAmountToSpawnOnDeath(int32_t minAmount, int32_t maxAmount) {
    m_civiliansMinMoneyAmountToSpawnOnDeath = minAmount;
    m_civiliansMaxMoneyAmountToSpawnOnDeath = maxAmount;
    if (maxAmount <= 0) {
        return;
    }
    ForEachSpawned<Civilians::BotCivilian>([&](Civilians::BotCivilian& civilian) {
        civilian.SetMoneyAmountToSpawnOnDeath(m_random->Range(minAmount, maxAmount + 1));
    });
}

// Works like the civilian version, with limits of its own. In both, minAmount must not exceed
// maxAmount, as the two go straight into Range.
void BotSpawner::SetPoliceMoneyAmountToSpawnOnDeath(int32_t minAmount, int32_t maxAmount) {
    m_policeMinMoneyAmountToSpawnOnDeath = minAmount;
    m_policeMaxMoneyAmountToSpawnOnDeath = maxAmount;
    if (maxAmount <= 0) {
        return;
    }
    ForEachSpawned<Police::BotPolice>([&](Police::BotPolice& police) {
        police.SetMoneyAmountToSpawnOnDeath(m_random->Range(minAmount, maxAmount + 1));
    });
}

}  // namespace GRVN::Game::Characters::NPC::Spawner
