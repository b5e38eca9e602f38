#pragma once

#include <memory>
#include <tuple>

#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

namespace QModules::EventsManager {
class IEventBus;
}
namespace GRVN::Services::GameModes::Common {
class ICharactersSpawner;
}
namespace GRVN::Services::MetaProgress {
class IMetaProgressService;
}
namespace GRVN::Game::Characters::Main::Events {
struct MainCharacterDiedEvent;
struct MainCharacterRespawnedEvent;
struct MainCharacterSpawnedEvent;
}  // namespace GRVN::Game::Characters::Main::Events

namespace GRVN::Game::Scene {

class ICamerasProvider;

// Starts the game scene's match. Initialize points the death camera at the main character
// (none yet), attaches the listeners of the local player's spawn, death and respawn, then,
// without blocking, awaits the mode's characters spawner, counts one more game started and
// sends GameMatchReadyEvent, once. A spawn that fails ends the start there: the fault is logged
// and neither the count nor the event follows. A start still waiting when the controller is
// disposed ends quietly. While listening, each death puts the death camera on top
// (DEATH_CAMERA_PRIORITY) and each respawn below every character camera
// (RESPAWNED_CAMERA_PRIORITY). Main thread only.
class GameController final : public engine::di::IInitializable,
                             public engine::di::ITickable,
                             public engine::di::IDisposable {
public:
    static constexpr int32_t DEATH_CAMERA_PRIORITY = 10000;
    static constexpr int32_t RESPAWNED_CAMERA_PRIORITY = -1;

    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::ITickable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<ICamerasProvider, QModules::EventsManager::IEventBus,
                                            Services::GameModes::Common::ICharactersSpawner,
                                            Services::MetaProgress::IMetaProgressService>;

    GameController(std::shared_ptr<ICamerasProvider> camerasProvider,
                   std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                   std::shared_ptr<Services::GameModes::Common::ICharactersSpawner> charactersSpawner,
                   std::shared_ptr<Services::MetaProgress::IMetaProgressService> metaProgressService);
    ~GameController() override;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    void Initialize() override;
    void Tick() override {}
    void Dispose() override;

    // Attaches (or detaches) the three listeners; asking for the state it is in does nothing.
    void ManageListeners(bool add);
    // Records the main character's transform; the game's own flow leaves it to the spawn event.
    void SetMainCharacter(engine::TransformRef mainCharacter) { m_mainCharacter = std::move(mainCharacter); }

    const engine::TransformRef& MainCharacter() const { return m_mainCharacter; }
    bool IsMatchReady() const { return m_matchReady; }

private:
    engine::Task<> StartMatch(engine::CancellationToken lifetime);
    void OnMainCharacterSpawned(const Characters::Main::Events::MainCharacterSpawnedEvent& event);
    void OnMainCharacterDied(const Characters::Main::Events::MainCharacterDiedEvent& event);
    void OnMainCharacterRespawned(const Characters::Main::Events::MainCharacterRespawnedEvent& event);
    void SetDeathCameraPriority(int32_t priority);

    std::shared_ptr<ICamerasProvider> m_camerasProvider;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<Services::GameModes::Common::ICharactersSpawner> m_charactersSpawner;
    std::shared_ptr<Services::MetaProgress::IMetaProgressService> m_metaProgressService;
    engine::TransformRef m_mainCharacter;
    engine::CancellationSource m_lifetime;
    bool m_listenersAdded = false;
    bool m_matchReady = false;
};

}  // namespace GRVN::Game::Scene
