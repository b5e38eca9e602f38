#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Game/Characters/Main/PlayerMainSkinSettings.h"
#include "Services/GameModes/Common/ICharactersSpawner.h"
#include "engine/core/Ref.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine
namespace engine::di {
class Container;
}
namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Game::Scene {
class IGameSceneProviders;
}
namespace GRVN::Services::Levels {
class ILevelsConfigService;
}

namespace GRVN::Game::GameModes::District {

// The district's characters spawner: the local player alone, id "0", no team. Its spawn points
// are the current level's first player spawn list, read on first use and kept. The player's
// template is instantiated through the scene's container (so its controls are injected and set
// it up) under the scene's players parent; the spawner keeps only a weak handle on the
// container, which owns it. Main thread only.
class MainCharactersSpawner final : public Services::GameModes::Common::ICharactersSpawner,
                                    public engine::di::IInitializable,
                                    public engine::di::IDisposable {
public:
    static constexpr const char* LOCAL_PLAYER_ID = "0";

    using Interfaces = std::tuple<Services::GameModes::Common::ICharactersSpawner, engine::di::IInitializable,
                                  engine::di::IDisposable>;
    using Inject =
        engine::di::Dependencies<engine::Ref<Scene::IGameSceneProviders>, Services::Levels::ILevelsConfigService,
                                 QModules::EventsManager::IEventBus, engine::Random, engine::di::Container>;

    MainCharactersSpawner(engine::Ref<Scene::IGameSceneProviders> gameSceneProviders,
                          std::shared_ptr<Services::Levels::ILevelsConfigService> levelsConfigService,
                          std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                          std::shared_ptr<engine::Random> random, std::shared_ptr<engine::di::Container> container,
                          Characters::Main::PlayerMainSkinSettings playerMainSkinSettings);

    // "0" to the current level's first player spawn list (empty when the level has none).
    const SpawnPositionsMap& SpawnPositions() const override;
    // A random point of the player's list; the zero vector for an empty list or an unknown id.
    // The team is not used.
    glm::vec3 GetRespawnPosition(const std::string& playerId, int32_t teamId) override;
    // Makes the local player at a random spawn point and sends PlayerSpawnedEvent; already
    // complete when it returns. A template that cannot be made is logged, and nothing is sent.
    engine::Task<> Spawn() override;

    void Initialize() override {}
    void Dispose() override {}

    // The player's object of the last Spawn; empty before it or once the object is gone.
    const engine::Ref<engine::GameObject>& Player() const { return m_player; }

private:
    engine::Ref<Scene::IGameSceneProviders> m_gameSceneProviders;
    std::shared_ptr<Services::Levels::ILevelsConfigService> m_levelsConfigService;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<engine::Random> m_random;
    std::weak_ptr<engine::di::Container> m_container;
    Characters::Main::PlayerMainSkinSettings m_playerMainSkinSettings;
    // Made on first read.
    mutable std::optional<SpawnPositionsMap> m_spawnPositions;
    engine::Ref<engine::GameObject> m_player;
};

}  // namespace GRVN::Game::GameModes::District
