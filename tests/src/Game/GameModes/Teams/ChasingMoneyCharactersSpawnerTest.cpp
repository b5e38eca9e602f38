/*
 * Spawns a money chase of one player through the real spawner and checks that the share of money
 * lost at death gets from the match's settings to the controls of the local player it made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game/Characters/Main/LocalCharacterControls.h"
#include "Game/Characters/Main/LocalPlayerTemplate.h"
#include "Game/GameModes/Teams/ChasingMoneyCharactersSpawner.h"
#include "Services/Money/IMoneyService.h"
#include "src/Game/Characters/Main/LocalPlayerWorld.h"
#include "src/Game/GameModes/Teams/TeamMatchSpawnWorld.h"

namespace GRVN::Tests {
namespace {

TEST(ChasingMoneyCharactersSpawnerTest, TheLocalPlayerItSpawnsDropsTheMatchsShareOfItsMoneyAtDeath) {
    LocalPlayerWorld world(Services::GameModes::GameType::ChasingMoney);
    auto& characters = world.arena.characters;
    auto chase = std::make_shared<FixedMoneyChase>();
    // One team of one member is the local player alone, so no bot has to be made.
    chase->match.NumberOfTeams = 1;
    chase->match.NumberOfMembersPerTeam = 1;
    chase->match.TeamsSpawnPositions = {{glm::vec3(3.0f, 0.05f, 3.0f)}};
    chase->match.CashLosingPercent = 0.25f;
    auto spawner = std::make_shared<Game::GameModes::Teams::ChasingMoneyCharactersSpawner>(
        engine::Ref<Game::Scene::IGameSceneProviders>(world.arena.sceneProviders),
        std::make_shared<RecordingBotFactory>(characters.world.ActiveScene()), characters.bus, characters.assets,
        std::make_shared<RegisteredPlayers>(), world.arena.ConfigService(), characters.container,
        engine::Ref<Game::Level::IGameLevel>(), std::make_shared<engine::Random>(1), chase,
        Game::Characters::Main::PlayerMainSkinSettings{Game::Characters::Main::LocalPlayerTemplate::NAME});
    spawner->Initialize();
    engine::Ref<engine::GameObject> spawned;
    // Has to be in place before Spawn, as the event is how the test gets hold of the spawned
    // object.
    characters.bus->AddListener<Game::Scene::Events::PlayerSpawnedEvent>(
        [&spawned](const Game::Scene::Events::PlayerSpawnedEvent& event) { spawned = event.playerObject; });
    engine::Task<> spawn = spawner->Spawn();
    world.Frames(2);

    ASSERT_TRUE(spawn.IsCompletedSuccessfully());
    ASSERT_TRUE(spawned);
    const auto controls = spawned->GetComponent<Game::Characters::Main::LocalCharacterControls>();
    ASSERT_TRUE(controls && controls->MoneyService());
    controls->MoneyService()->AddAmount(100);
    // The two amounts add up to the 100 put in: 100 x 0.25 = 25 are dropped and 75 stay with the
    // player.
    EXPECT_EQ(controls->GetMoneyToSpawnOnDeath(), 25);
    EXPECT_EQ(controls->MoneyAmount(), 75);
    spawner->Dispose();
}

}  // namespace
}  // namespace GRVN::Tests
