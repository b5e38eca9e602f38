/*
 * Drives GameController alone with hand-made collaborators and checks the order of its start-up
 * steps and its handling of the death camera. The spawner and the progress service append to one
 * shared list, as does a match-ready listener, so a single comparison shows both what happened and
 * in which order. The spawn stays pending until a test completes or fails it, which lets events be
 * sent in the middle of start-up. Between them the tests cover a successful spawn, a failing one
 * and one that ends after Dispose.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "Game/Characters/Main/Events/MainCharacterRespawnedEvent.h"
#include "Game/Characters/Main/Events/MainCharacterSpawnedEvent.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Game/Scene/GameController.h"
#include "Game/Scene/ICamerasProvider.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/GameModes/Common/ICharactersSpawner.h"
#include "Services/MetaProgress/IMetaProgressService.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace {

using GRVN::Game::Characters::Main::Events::MainCharacterDiedEvent;
using GRVN::Game::Characters::Main::Events::MainCharacterRespawnedEvent;
using GRVN::Game::Characters::Main::Events::MainCharacterSpawnedEvent;
using GRVN::Game::Scene::GameController;
using GRVN::Game::Scene::Events::GameMatchReadyEvent;

// A scene's cameras with only the death camera there.
class DeathCameraOnly final : public GRVN::Game::Scene::ICamerasProvider {
public:
    // Keeps the ref it is given; the other camera getters return empty refs.
    explicit DeathCameraOnly(VirtualCameraRef deathCamera) : m_deathCamera(std::move(deathCamera)) {}
    engine::Ref<engine::render::Camera> MainCamera() const override { return {}; }
    VirtualCameraRef CharacterCamera() const override { return {}; }
    VirtualCameraRef QuorvelCharacterCamera() const override { return {}; }
    VirtualCameraRef StormglintCharacterCamera() const override { return {}; }
    VirtualCameraRef VehicleCamera() const override { return {}; }
    VirtualCameraRef DeathCharacterCamera() const override { return m_deathCamera; }
    const std::vector<VirtualCameraRef>& AllCharacterCameras() const override { return m_none; }

private:
    VirtualCameraRef m_deathCamera;
    // A member because AllCharacterCameras returns a reference, which must stay valid after the
    // call.
    std::vector<VirtualCameraRef> m_none;
};

// A spawner whose spawn ends when the test says, noting the calls in the shared order.
class HeldSpawner final : public GRVN::Services::GameModes::Common::ICharactersSpawner {
public:
    explicit HeldSpawner(std::vector<std::string>& order) : m_order(order) {}
    const SpawnPositionsMap& SpawnPositions() const override { return m_positions; }
    glm::vec3 GetRespawnPosition(const std::string&, int32_t) override { return glm::vec3(0.0f); }
    // Notes the call and returns a task that is still pending, so whoever awaits it is held until
    // the test settles the source.
    engine::Task<> Spawn() override {
        m_order.emplace_back("spawn");
        return spawned.GetTask();
    }
    // Public so that a test can end the spawn with a result or an exception.
    engine::TaskCompletionSource<> spawned;

private:
    // Refers to the fixture's list, which has to outlive this object.
    std::vector<std::string>& m_order;
    SpawnPositionsMap m_positions;
};

// Records only the games-started call. The getters answer zero and the other updates do nothing,
// so no progress value can influence a test.
class CountingMetaProgress final : public GRVN::Services::MetaProgress::IMetaProgressService {
public:
    explicit CountingMetaProgress(std::vector<std::string>& order) : m_order(order) {}
    float GetMapProgress() const override { return 0.0f; }
    float CalcMapProgressDelta(int32_t) const override { return 0.0f; }
    float GetLastShownMapProgress() const override { return 0.0f; }
    void UpdateLastShownMapProgress() override {}
    void IncreaseGamesStarted() override { m_order.emplace_back("games started"); }
    void UpdateGameProgress(int32_t) override {}
    int32_t GetGamesPlayed() const override { return 0; }
    int32_t GetGamesWon() const override { return 0; }
    int32_t GetWinStreak() const override { return 0; }
    int32_t GetLossStreak() const override { return 0; }

private:
    std::vector<std::string>& m_order;
};

class GameControllerTest : public ::testing::Test {
protected:
    GameControllerTest() {
        deathCamera->SetPriority(0);
        // A non-empty target to begin with; otherwise finding it empty after Initialize would
        // prove nothing.
        deathCamera->SetFollow(engine::TransformRef(&stranger->GetTransform()));
        deathCamera->SetLookAt(engine::TransformRef(&stranger->GetTransform()));
        bus->AddListener<GameMatchReadyEvent>(QModules::EventsManager::IEventBus::Callback<GameMatchReadyEvent>(
            [this](const GameMatchReadyEvent&) { order.emplace_back("match ready"); }));
    }

    void SendSpawned() {
        MainCharacterSpawnedEvent spawnedEvent;
        spawnedEvent.mainCharacterTransform = engine::TransformRef(&player->GetTransform());
        bus->Send(spawnedEvent);
    }

    engine::testing::World world;
    std::vector<std::string> order;
    engine::Ref<engine::GameObject> player = world.CreateGameObject("Player");
    engine::Ref<engine::GameObject> stranger = world.CreateGameObject("Stranger");
    engine::Ref<engine::cameras::VirtualCamera> deathCamera =
        world.CreateGameObject("DeathCamera")->AddComponent<engine::cameras::VirtualCamera>();
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<HeldSpawner> spawner = std::make_shared<HeldSpawner>(order);
    std::shared_ptr<GameController> controller = std::make_shared<GameController>(
        std::make_shared<DeathCameraOnly>(deathCamera), bus, spawner, std::make_shared<CountingMetaProgress>(order));
};

TEST_F(GameControllerTest, AimsTheDeathCameraListensAwaitsTheSpawnCountsTheGameThenAnnouncesTheMatch) {
    controller->Initialize();
    // Aimed at the main character no spawn has named yet.
    EXPECT_FALSE(deathCamera->Follow());
    EXPECT_FALSE(deathCamera->LookAt());
    // The spawn is pending, so neither the count nor the announcement may have happened.
    EXPECT_EQ(order, std::vector<std::string>{"spawn"});

    // The listeners are there while the spawn runs: a death during it already raises the camera.
    SendSpawned();
    EXPECT_EQ(controller->MainCharacter(), engine::TransformRef(&player->GetTransform()));
    bus->Send(MainCharacterDiedEvent{});
    EXPECT_EQ(deathCamera->Priority(), GameController::DEATH_CAMERA_PRIORITY);
    // The spawned event alone does not make the match ready; the spawn task has to finish.
    EXPECT_FALSE(controller->IsMatchReady());

    // No frame is stepped between this and the checks, so the rest of the start-up has to run
    // within this call.
    spawner->spawned.TrySetResult();
    EXPECT_EQ(order, (std::vector<std::string>{"spawn", "games started", "match ready"}));
    EXPECT_TRUE(controller->IsMatchReady());

    bus->Send(MainCharacterRespawnedEvent{});
    EXPECT_EQ(deathCamera->Priority(), GameController::RESPAWNED_CAMERA_PRIORITY);
    // A second death after a return shows that the camera can be raised again, not just once.
    bus->Send(MainCharacterDiedEvent{});
    EXPECT_EQ(deathCamera->Priority(), GameController::DEATH_CAMERA_PRIORITY);
    controller->Dispose();
}

TEST_F(GameControllerTest, AFailingSpawnGivesNeitherTheCountNorTheEventAndIsLogged) {
    controller->Initialize();
    // Fails the awaited task. The exception has to end up in the log with its text, and the list
    // must stop at "spawn".
    spawner->spawned.TrySetException(std::make_exception_ptr(std::runtime_error("no one to spawn")));
    EXPECT_EQ(order, std::vector<std::string>{"spawn"});
    EXPECT_FALSE(controller->IsMatchReady());
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "no one to spawn"));
    // The listeners stay: the local player's camera still follows its deaths.
    bus->Send(MainCharacterDiedEvent{});
    EXPECT_EQ(deathCamera->Priority(), GameController::DEATH_CAMERA_PRIORITY);
    controller->Dispose();
}

TEST_F(GameControllerTest, AfterDisposeALateSpawnAndTheEventsChangeNothing) {
    controller->Initialize();
    // Asks for the listeners again on top of those from Initialize. After Dispose none may be
    // left, so a duplicate registration that survived would show in the priority check below.
    controller->ManageListeners(true);
    controller->Dispose();
    // A second Dispose has to be harmless.
    controller->Dispose();
    // Without the earlier Dispose this would add "games started" and "match ready" to the list, as
    // in the first test.
    spawner->spawned.TrySetResult();
    SendSpawned();
    bus->Send(MainCharacterDiedEvent{});
    EXPECT_EQ(order, std::vector<std::string>{"spawn"});
    EXPECT_FALSE(controller->MainCharacter());
    // Still the 0 set by the fixture, so the death event did not reach the controller.
    EXPECT_EQ(deathCamera->Priority(), 0);
}

}  // namespace
