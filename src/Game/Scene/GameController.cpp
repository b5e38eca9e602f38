/*
 * Runs the match start and the death camera's priority from bus events and one coroutine.
 * Initialize subscribes first and then launches StartMatch, which waits for the spawner before it
 * marks the match ready and announces it. The death and respawn handlers both go through
 * SetDeathCameraPriority, while the spawn handler only records a transform. Dispose and the
 * destructor share the same teardown, and the listener flag makes the second pass harmless.
 */
#include "Game/Scene/GameController.h"

#include <exception>
#include <string>
#include <utility>

#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "Game/Characters/Main/Events/MainCharacterRespawnedEvent.h"
#include "Game/Characters/Main/Events/MainCharacterSpawnedEvent.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Game/Scene/ICamerasProvider.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/GameModes/Common/ICharactersSpawner.h"
#include "Services/MetaProgress/IMetaProgressService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/cameras/VirtualCamera.h"

namespace GRVN::Game::Scene {

using Characters::Main::Events::MainCharacterDiedEvent;
using Characters::Main::Events::MainCharacterRespawnedEvent;
using Characters::Main::Events::MainCharacterSpawnedEvent;
using QModules::EventsManager::IEventBus;

GameController::GameController(std::shared_ptr<ICamerasProvider> camerasProvider, std::shared_ptr<IEventBus> eventBus,
                               std::shared_ptr<Services::GameModes::Common::ICharactersSpawner> charactersSpawner,
                               std::shared_ptr<Services::MetaProgress::IMetaProgressService> metaProgressService)
    : m_camerasProvider(std::move(camerasProvider)),
      m_eventBus(std::move(eventBus)),
      m_charactersSpawner(std::move(charactersSpawner)),
      m_metaProgressService(std::move(metaProgressService)) {}

// The bus holds callbacks on this object, and the start may still be waiting: neither may
// outlive it.
GameController::~GameController() {
    m_lifetime.Cancel();
    ManageListeners(false);
}

void GameController::Initialize() {
    // The camera reference may be unset, in which case only this targeting is skipped and the
    // match still starts.
    if (auto* deathCamera = m_camerasProvider->DeathCharacterCamera().Get()) {
        deathCamera->SetFollow(m_mainCharacter);
        deathCamera->SetLookAt(m_mainCharacter);
    }
    // Must come before StartMatch: the spawner may run at once, and a main character spawned
    // before the listeners are attached would go unrecorded.
    ManageListeners(true);
    // Not awaited: its faults are logged inside it.
    StartMatch(m_lifetime.Token());
}

void GameController::Dispose() {
    m_lifetime.Cancel();
    ManageListeners(false);
}

engine::Task<> GameController::StartMatch(engine::CancellationToken /*lifetime*/) {
    std::string failure;
    try {
        co_await m_charactersSpawner->Spawn();
    } catch (const std::exception& fault) {
        failure = fault.what();
    }
    if (!failure.empty()) {
        GRVNLogger::LogError(
            "[GameController] StartMatch: the characters could not be spawned, the match does not "
            "start: " +
            failure);
        co_return;
    }
    m_metaProgressService->IncreaseGamesStarted();
    // Set before the event goes out, so a listener that asks IsMatchReady while handling it gets
    // true.
    m_matchReady = true;
    m_eventBus->Send(Events::GameMatchReadyEvent{});
}

void GameController::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    // The callbacks are built from the same object and methods for adding and removing, so each
    // removal names the pair that was added. A new listener needs a line in both branches.
    const auto spawned =
        IEventBus::Callback<MainCharacterSpawnedEvent>::From(this, &GameController::OnMainCharacterSpawned);
    const auto died = IEventBus::Callback<MainCharacterDiedEvent>::From(this, &GameController::OnMainCharacterDied);
    const auto respawned =
        IEventBus::Callback<MainCharacterRespawnedEvent>::From(this, &GameController::OnMainCharacterRespawned);
    if (add) {
        m_eventBus->AddListener<MainCharacterSpawnedEvent>(spawned);
        m_eventBus->AddListener<MainCharacterDiedEvent>(died);
        m_eventBus->AddListener<MainCharacterRespawnedEvent>(respawned);
    } else {
        m_eventBus->RemoveListener<MainCharacterSpawnedEvent>(spawned);
        m_eventBus->RemoveListener<MainCharacterDiedEvent>(died);
        m_eventBus->RemoveListener<MainCharacterRespawnedEvent>(respawned);
    }
}

// Only stores the transform for MainCharacter. The death camera is not retargeted here;
// CamerasProvider does that on its own event.
void GameController::OnMainCharacterSpawned(const MainCharacterSpawnedEvent& event) {
    m_mainCharacter = event.mainCharacterTransform;
}

void GameController::OnMainCharacterDied(const MainCharacterDiedEvent& /*event*/) {
    SetDeathCameraPriority(DEATH_CAMERA_PRIORITY);
}

void GameController::OnMainCharacterRespawned(const MainCharacterRespawnedEvent& /*event*/) {
    SetDeathCameraPriority(RESPAWNED_CAMERA_PRIORITY);
}

// Takes the camera from the provider on each call and does nothing if it is unset. With the
// character cameras at 0, a death lifts this one from -1 to 10000, above them, and a respawn
// returns it to -1, below them again.
void GameController::SetDeathCameraPriority(int32_t priority) {
    if (auto* deathCamera = m_camerasProvider->DeathCharacterCamera().Get()) {
        deathCamera->SetPriority(priority);
    }
}

}  // namespace GRVN::Game::Scene
