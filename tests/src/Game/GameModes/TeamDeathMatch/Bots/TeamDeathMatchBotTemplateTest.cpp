/*
 * Checks that, of three game types, team deathmatch alone gives its bots the deathmatch skins, and
 * that a spawned bot is linked to its own components. The first test reads default installer
 * settings and needs no world. The second spawns one bot through the real factory and compares
 * what it hands out with the components and settings behind it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Characters/BotPlayer/BotPlayerTemplate.h"
#include "Game/GameModes/TeamDeathMatch/Bots/TeamDeathMatchBotTemplate.h"
#include "Game/Scene/GameScene.h"
#include "Services/GameModes/GameType.h"
#include "engine/navigation/NavMeshAgent.h"
#include "src/Game/GameModes/TeamDeathMatch/Bots/TeamDeathMatchBotWorld.h"

namespace GRVN::Tests {
namespace {

using Services::GameModes::GameType;

TEST(TeamDeathMatchBotTemplateTest, OnlyTheDeathmatchScenesGiveTheirBotsTheDeathmatchSet) {
    for (const GameType gameType : {GameType::District, GameType::TeamDeathMatch, GameType::ChasingMoney}) {
        const Game::Characters::BotPlayer::PlayerBotSkinsSettings skins =
            Game::Scene::GameScene::DefaultInstallerSettings(gameType).playerBotSkinsSettings;
        // An empty list would let the loop below pass without checking a single skin.
        ASSERT_FALSE(skins.Skins.empty());
        const std::string prefix = std::string(Game::Characters::BotPlayer::BotPlayerTemplate::NAME_PREFIX) +
                                   Game::GameModes::TeamDeathMatch::Bots::TeamDeathMatchBotTemplate::SET;
        for (const auto& skin : skins.Skins) {
            // Comparing two booleans checks both directions: under TeamDeathMatch each id must
            // start with the prefix, under the other two game types none may.
            EXPECT_EQ(skin.AssetReference.id.starts_with(prefix), gameType == GameType::TeamDeathMatch)
                << skin.AssetReference.id;
        }
    }
}

TEST(TeamDeathMatchBotTemplateTest, ABotOfTheSetIsWiredToItsOwnSeekerSteeringAndAgent) {
    TeamDeathMatchBotWorld world;
    engine::Ref<TeamDeathMatchBotWorld::BotPlayer> bot = world.Bot("1", 1);
    // Bot() returns an empty reference when the factory fails or needs more than ten frames, so
    // this must hold before the dereference.
    ASSERT_TRUE(bot);
    engine::GameObject& object = bot->GetGameObject();
    EXPECT_TRUE(bot->Seeker() == object.GetComponent<Game::GameModes::TeamDeathMatch::Bots::SeekEnemyTarget>());
    EXPECT_TRUE(bot->Steering() ==
                object.GetComponent<Game::GameModes::TeamDeathMatch::Bots::TeamDeathMatchSetDestinationTarget>());
    const engine::Ref<engine::navigation::NavMeshAgent> agent = object.GetComponent<engine::navigation::NavMeshAgent>();
    ASSERT_TRUE(agent);
    // The settings' bot speeds are on the agent from the start.
    EXPECT_EQ(agent->Speed(), world.world.arena.ConfigService()->Settings().playerBotRunningSpeed);
    EXPECT_EQ(agent->AngularSpeed(), world.world.arena.ConfigService()->Settings().playerBotAngularSpeed);
    // Seeker and steering each hold a shooting distance of their own, so both are compared with
    // the one setting.
    EXPECT_EQ(bot->Seeker()->ShootingDistance(),
              world.world.arena.ConfigService()->Settings().playerBotShootingDistance);
    EXPECT_EQ(bot->Steering()->ShootingDistance(),
              world.world.arena.ConfigService()->Settings().playerBotShootingDistance);
}

}  // namespace
}  // namespace GRVN::Tests
