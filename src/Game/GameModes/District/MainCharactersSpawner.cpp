/*
 * Places the local player in the level and answers where that player may come back. Spawn picks a
 * point, instantiates the template through the container, keeps the object in m_player and
 * announces it on the event bus. GetRespawnPosition works from the map that SpawnPositions caches,
 * while both draw their points with the shared random source.
 */
#include "Game/GameModes/District/MainCharactersSpawner.h"

#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "Game/Scene/Events/PlayerSpawnedEvent.h"
#include "Game/Scene/IGameSceneProviders.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Levels/ILevelsConfigService.h"
#include "Utils/Extensions/ListExtensions.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pose.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

namespace GRVN::Game::GameModes::District {

MainCharactersSpawner::MainCharactersSpawner(
    engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
    std::shared_ptr<Services::Levels::ILevelsConfigService> levelsConfigService,
    std::shared_ptr<QModules::EventsManager::IEventBus> eventBus, std::shared_ptr<engine::Random> random,
    std::shared_ptr<engine::di::Container> container, Characters::Main::PlayerMainSkinSettings playerMainSkinSettings)
    : m_gameSceneProviders(std::move(gameSceneProviders)),
      m_levelsConfigService(std::move(levelsConfigService)),
      m_eventBus(std::move(eventBus)),
      m_random(std::move(random)),
      m_container(container),
      m_playerMainSkinSettings(std::move(playerMainSkinSettings)) {}

const MainCharactersSpawner::SpawnPositionsMap& MainCharactersSpawner::SpawnPositions() const {
    // The optional tells "not read yet" from "read and empty", so a level without spawn lists is
    // not asked for again on each call.
    if (!m_spawnPositions) {
        m_spawnPositions.emplace();
        const auto lists = m_levelsConfigService->CurrentLevel().PlayerSpawnPosition;
        (*m_spawnPositions)[LOCAL_PLAYER_ID] = lists.empty() ? std::vector<glm::vec3>() : lists.front();
    }
    return *m_spawnPositions;
}

glm::vec3 MainCharactersSpawner::GetRespawnPosition(const std::string& playerId, int32_t /*teamId*/) {
    const SpawnPositionsMap& positions = SpawnPositions();
    const auto found = positions.find(playerId);
    // The map has the single key "0", so another id gives the zero vector here, while an empty
    // list under "0" is left to TakeRandom.
    return found == positions.end() ? glm::vec3(0.0f) : Utils::ListExtensions::TakeRandom(found->second, *m_random);
}

engine::Task<> MainCharactersSpawner::Spawn() {
    // Read from the config directly: Spawn neither uses nor fills the map cached by
    // SpawnPositions.
    const auto lists = m_levelsConfigService->CurrentLevel().PlayerSpawnPosition;
    const glm::vec3 position =
        lists.empty() ? glm::vec3(0.0f) : Utils::ListExtensions::TakeRandom(lists.front(), *m_random);
    // The lock is held until Spawn returns, so the container cannot be destroyed while it
    // instantiates the template.
    const std::shared_ptr<engine::di::Container> container = m_container.lock();
    engine::Transform* parent = nullptr;
    if (auto* providers = m_gameSceneProviders.Get()) {
        parent = providers->Players().Get();
    }
    if (container) {
        // glm::quat takes w first, so 1, 0, 0, 0 is the identity and the player starts unrotated.
        m_player = container->InstantiateTemplate(m_playerMainSkinSettings.mainCharacter,
                                                  engine::Pose{position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)}, parent);
    }
    if (!m_player) {
        GRVNLogger::LogError(
            fmt::format("[MainCharactersSpawner] Spawn: the local player's template '{}' could not be made",
                        m_playerMainSkinSettings.mainCharacter));
        return engine::Task<>::CompletedTask();
    }
    Scene::Events::PlayerSpawnedEvent spawned;
    spawned.clientId = std::string(LOCAL_PLAYER_ID);
    spawned.playerObject = m_player;
    // Sent after m_player is set, so a listener that calls Player() during the send already finds
    // the new object.
    m_eventBus->Send(spawned);
    return engine::Task<>::CompletedTask();
}

}  // namespace GRVN::Game::GameModes::District
