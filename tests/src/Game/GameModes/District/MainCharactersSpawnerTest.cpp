/*
 * Checks that MainCharactersSpawner makes the local player from a template, places it under the
 * players' transform at a configured point and announces it with PlayerSpawnedEvent. The fixture
 * supplies a test world, a container, a one-level configuration and a bus whose spawn events are
 * kept in a list. Tests set the level's spawn lists before making the spawner, because positions
 * it has read once are not read again.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/GameModes/District/MainCharactersSpawner.h"
#include "Game/Scene/Events/PlayerSpawnedEvent.h"
#include "Game/Scene/GameSceneProviders.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Levels/ILevelsConfigService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "engine/di/ContractBinder.h"
#include "engine/testing/World.h"
#include "src/Support/GlmPrinters.h"

namespace {

using GRVN::Game::GameModes::District::MainCharactersSpawner;
using GRVN::Game::Scene::Events::PlayerSpawnedEvent;
using GRVN::Services::Levels::Data::LevelInfo;

constexpr const char* PLAYER_TEMPLATE = "Test/DistrictPlayer";

// Tests write `level` directly, and CurrentLevel returns it by value, so each call reflects what
// the test has set by then. Nothing fills the map behind Levels.
class OneLevel final : public GRVN::Services::Levels::ILevelsConfigService {
public:
    const LevelsById& Levels() const override { return m_levels; }
    LevelInfo CurrentLevel() const override { return level; }
    LevelInfo level;

private:
    LevelsById m_levels;
};

class MainCharactersSpawnerTest : public ::testing::Test {
protected:
    MainCharactersSpawnerTest() {
        world.App().Templates().Register(PLAYER_TEMPLATE, [](engine::GameObject& root) { root.SetName("Player"); });
        // The registry lives in the world's application, so this shared_ptr is an alias with an
        // empty owner: it points at the registry but never deletes it.
        container->Bind<engine::TemplateRegistry>().FromInstance(
            std::shared_ptr<engine::TemplateRegistry>(std::shared_ptr<void>(), &world.App().Templates()));
        container->SetHierarchy(world.ActiveScene());
        providers->SetPlayers(engine::TransformRef(&players->GetTransform()));
        bus->AddListener<PlayerSpawnedEvent>(QModules::EventsManager::IEventBus::Callback<PlayerSpawnedEvent>(
            [this](const PlayerSpawnedEvent& spawned) { events.push_back(spawned); }));
    }
    // The destructor body runs before the members are destroyed, so the container is released
    // while the world still exists.
    ~MainCharactersSpawnerTest() override { container->Release(); }

    // Each call gives a new spawner on the same world, bus and level. The random source is passed
    // as a non-owning alias, like the template registry.
    std::shared_ptr<MainCharactersSpawner> Make(std::string playerTemplate = PLAYER_TEMPLATE) {
        return std::make_shared<MainCharactersSpawner>(
            engine::Ref<GRVN::Game::Scene::IGameSceneProviders>(providers), levels, bus,
            std::shared_ptr<engine::Random>(std::shared_ptr<void>(), &world.App().GetRandom()), container,
            GRVN::Game::Characters::Main::PlayerMainSkinSettings{std::move(playerTemplate)});
    }

    // Declared first because `players` and `providers` are created from it in their initialisers;
    // it is also destroyed last.
    engine::testing::World world;
    std::shared_ptr<engine::di::Container> container = engine::di::Container::Create();
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<OneLevel> levels = std::make_shared<OneLevel>();
    engine::Ref<engine::GameObject> players = world.CreateGameObject("Players");
    engine::Ref<GRVN::Game::Scene::GameSceneProviders> providers =
        world.CreateGameObject("Providers")->AddComponent<GRVN::Game::Scene::GameSceneProviders>();
    std::vector<PlayerSpawnedEvent> events;
};

TEST_F(MainCharactersSpawnerTest, SpawnsTheLocalPlayerAloneUnderThePlayersAtAPointOfTheFirstList) {
    const std::vector<glm::vec3> first{{1, 0, 2}, {3, 0, 4}};
    // The point (50, 0, 50) belongs to the second list and must not be used: a player placed there
    // fails the position check below.
    levels->level.PlayerSpawnPosition = {first, {{50, 0, 50}}};
    auto spawner = Make();

    engine::Task<> spawn = spawner->Spawn();
    // The task is already complete when Spawn returns, so the player and the event can be checked
    // without running a frame.
    EXPECT_TRUE(spawn.IsCompletedSuccessfully());
    ASSERT_TRUE(spawner->Player());
    EXPECT_EQ(spawner->Player()->Name(), "Player");
    EXPECT_EQ(spawner->Player()->GetTransform().Parent(), &players->GetTransform());
    const glm::vec3 position = spawner->Player()->GetTransform().Position();
    EXPECT_TRUE(position == first[0] || position == first[1]) << ::testing::PrintToString(position);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].clientId, "0");
    EXPECT_EQ(events[0].playerObject, spawner->Player());
    // No team: no team bookkeeping is involved.
    EXPECT_EQ(events[0].teamId, std::nullopt);
}

TEST_F(MainCharactersSpawnerTest, SpawnPositionsAreTheFirstListReadOnceAndRespawnsPickFromThem) {
    levels->level.PlayerSpawnPosition = {{{7, 0, 7}}};
    auto spawner = Make();
    const auto& positions = spawner->SpawnPositions();
    ASSERT_EQ(positions.size(), 1u);
    // The key "0" is the same client id that the spawn event carries.
    EXPECT_EQ(positions.at("0"), std::vector<glm::vec3>{glm::vec3(7, 0, 7)});

    // A level announced later does not change the kept map.
    levels->level.PlayerSpawnPosition = {{{9, 0, 9}}};
    // Addresses are compared, not contents, so a map rebuilt with equal values would fail too.
    EXPECT_EQ(&spawner->SpawnPositions(), &positions);
    for (int32_t team = 0; team < 3; ++team) {
        EXPECT_EQ(spawner->GetRespawnPosition("0", team), glm::vec3(7, 0, 7));
    }
    // An unknown client id gives the origin rather than an error.
    EXPECT_EQ(spawner->GetRespawnPosition("1", 0), glm::vec3(0.0f));
}

TEST_F(MainCharactersSpawnerTest, ALevelWithoutSpawnPointsOrAMissingTemplate) {
    // Without spawn points the player starts and comes back at the origin.
    auto spawner = Make();
    EXPECT_EQ(spawner->GetRespawnPosition("0", 0), glm::vec3(0.0f));
    spawner->Spawn();
    ASSERT_TRUE(spawner->Player());
    EXPECT_EQ(spawner->Player()->GetTransform().Position(), glm::vec3(0.0f));

    // A template the registry lacks makes nobody: logged, nothing sent, the task still ends.
    events.clear();
    // The list was emptied because the first spawner sent its own event on this bus; what it holds
    // afterwards comes from this spawner alone.
    auto missing = Make("Test/NoSuchPlayer");
    EXPECT_TRUE(missing->Spawn().IsCompletedSuccessfully());
    EXPECT_FALSE(missing->Player());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error,
                                      "[MainCharactersSpawner] Spawn: the local player's template 'Test/NoSuchPlayer' "
                                      "could not be made"));
}

}  // namespace
