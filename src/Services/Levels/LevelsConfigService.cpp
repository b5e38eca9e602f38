/*
 * Builds one LevelInfo per accepted row of the levels config, handing the row's JSON text fields
 * to the parsers, and picks the current level when a level announces itself. LoadConfigData fills
 * the map that OnLevelInitialized searches by scene name, so an event that arrives before the load
 * finds no level. The chosen level is held as a copy, apart from the map. ManageListeners owns the
 * subscription and its flag, and initialization, disposal and the destructor go through it.
 */
#include "Services/Levels/LevelsConfigService.h"

#include <utility>

#include "Game/Level/Events/LevelInitializedEvent.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/ConfigRowIds.h"
#include "Services/Levels/Parsers/CarrierParser.h"
#include "Services/Levels/Parsers/CrateParser.h"
#include "Services/Levels/Parsers/SpawnPointsParser.h"
#include "Services/Levels/Parsers/WalkableAreasParser.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace GRVN::Services::Levels {

using Game::Level::Events::LevelInitializedEvent;
using QModules::EventsManager::IEventBus;

// Nothing is subscribed here: the service starts to listen in InitializeFeature.
LevelsConfigService::LevelsConfigService(std::shared_ptr<Configs::Config> facade, std::shared_ptr<IEventBus> bus,
                                         ActiveSceneNameSource activeSceneName)
    : FeatureConfigService(std::move(facade), std::move(bus)), m_activeSceneName(std::move(activeSceneName)) {}

LevelsConfigService::~LevelsConfigService() {
    // After DisposeFeature this does nothing. Without it, it takes back the callback, which is
    // bound to this object and must not stay on the bus once the object is gone.
    ManageListeners(false);
}

LevelsConfigService::ActiveSceneNameSource LevelsConfigService::ActiveSceneNameOf(const engine::SceneManager& scenes) {
    // The scenes are looked up at each call, not when the source is made, so one source follows
    // every later scene change.
    return [&scenes] {
        // A scene loaded beside others (additively) becomes active only once it is loaded, but
        // its level announces itself while it is being set up: that scene is the one meant.
        for (const engine::Scene* scene : scenes.LoadedScenes()) {
            // Both conditions are needed: a deferred scene that has finished loading no longer
            // counts as being set up. With "A" active and "B" deferred and still loading, the name
            // is "B"; once "B" is loaded, the active scene decides again.
            if (scene->ActivationDeferred() && !scene->IsLoaded()) {
                return scene->Name();
            }
        }
        const engine::Scene* active = scenes.ActiveScene();
        return active != nullptr ? active->Name() : std::string();
    };
}

void LevelsConfigService::InitializeFeature() {
    ManageListeners(true);
}

void LevelsConfigService::DisposeFeature() {
    ManageListeners(false);
    // Only the map is emptied: CurrentLevel still returns the last level chosen.
    m_levels.clear();
}

void LevelsConfigService::LoadConfigData() {
    // Starting from an empty map lets a repeated load replace the old levels instead of rejecting
    // their ids as duplicates. The current level keeps its old values until the next
    // LevelInitializedEvent.
    m_levels = {};
    for (const auto& [key, row] : config->Levels()) {
        // Tested before any parsing, so a rejected row logs no parser errors. Of two rows with the
        // same id the earlier one stays.
        if (!Configs::ConfigRowIds::CanAdd(m_levels, row.id, "LevelsConfigService", "levels")) {
            continue;
        }
        Data::SpawnPointLists spawnPoints = Parsers::SpawnPointsParser::ParseSpawnPoints(row.playerSpawnPosition);
        std::vector<Data::WeaponCrateInfo> weaponCrates = Parsers::CrateParser::ParseWeapons(row.weaponCrates);
        std::vector<glm::vec3> medkits = Parsers::CrateParser::ParseMedkits(row.medkits);
        std::vector<Data::CarrierWaveInfo> carrierWaves = Parsers::CarrierParser::ParseWaves(row.carrierWaves);
        // A failed quota field is already logged and empty; the level is built all the same.
        bool errors = false;
        std::vector<Data::WalkableAreaInfo> civilians =
            Parsers::WalkableAreasParser::ParseWalkableAreas(row.civiliansAmount, errors);
        std::vector<Data::WalkableAreaInfo> police =
            Parsers::WalkableAreasParser::ParseWalkableAreas(row.policeAmount, errors);
        auto policeByLevel = Parsers::WalkableAreasParser::ParseWalkableAreasByLevel(row.policeByLevel, errors);

        // Designated initializers must follow the order in which LevelInfo declares its members.
        // The parsed lists are moved in, so they must not be read after this point.
        m_levels.emplace(row.id, Data::LevelInfo{
                                     .Id = row.id,
                                     .Scene = row.scene,
                                     .PlayerSpawnPosition = std::move(spawnPoints),
                                     .CiviliansWalkableAreas = std::move(civilians),
                                     .CiviliansRespawnAmount = row.civiliansRespawnAmount,
                                     .PoliceWalkableAreas = std::move(police),
                                     .PoliceWalkableAreasByLevel = std::move(policeByLevel),
                                     .PoliceRespawnAmount = row.policeRespawnAmount,
                                     .WeaponCrateSpawnPositions = std::move(weaponCrates),
                                     .MedkitSpawnPositions = std::move(medkits),
                                     .VehiclesAmount = row.vehiclesAmount,
                                     .VehiclesAvailable = row.vehiclesAvailable,
                                     .CarrierWaves = std::move(carrierWaves),
                                 });
    }
}

// Calls that ask for the present state return at once, so initialize, dispose and destroy together
// make one AddListener and one RemoveListener.
void LevelsConfigService::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    // Adding and removing both build the callback from the same object and method, so no copy of
    // it has to be stored for the removal.
    const auto callback =
        IEventBus::Callback<LevelInitializedEvent>::From(this, &LevelsConfigService::OnLevelInitialized);
    if (add) {
        eventBus->AddListener<LevelInitializedEvent>(callback);
    } else {
        eventBus->RemoveListener<LevelInitializedEvent>(callback);
    }
}

void LevelsConfigService::OnLevelInitialized(const LevelInitializedEvent& /*event*/) {
    // Calling an empty std::function would throw, so a service made without a source searches for
    // the empty name instead.
    const std::string sceneName = m_activeSceneName ? m_activeSceneName() : std::string();
    for (const auto& [id, level] : m_levels) {
        if (level.Scene == sceneName) {
            // A copy, so a later clear or reload of the map leaves the current level intact.
            m_currentLevel = level;
            return;
        }
    }
    GRVNLogger::LogError("[LevelsConfigService] OnLevelInitialized: no level has the scene " + sceneName);
}

}  // namespace GRVN::Services::Levels
