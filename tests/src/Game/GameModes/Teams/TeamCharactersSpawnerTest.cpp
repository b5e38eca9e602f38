/*
 * Checks how the money chase's spawner places, names and marks the players of a match, where it
 * lets them respawn, and how it copes with a team without points, a bot that fails and a disposal
 * halfway. Each case builds a TeamMatchSpawnWorld and calls Start with the size of the match and
 * its spawn points, then spawns. The outcome is read from the recorded spawn events, the bot
 * requests, the team lists or the positions of the objects. Player 0 is the local player, and the
 * bots are numbered on from it through the teams.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <set>
#include <string>
#include <vector>

#include "Services/GameModes/Common/CharacterOutline.h"
#include "Services/GameModes/Common/TeamCharacter.h"
#include "src/Game/GameModes/Teams/TeamMatchSpawnWorld.h"
#include "src/Support/LogLines.h"

namespace GRVN::Tests {
namespace {

using Game::Characters::BotPlayer::PlayerSkinType;
using Services::GameModes::Common::CharacterOutline;
using Services::GameModes::Common::OutlineMode;
using Services::GameModes::Common::TeamCharacter;

constexpr glm::vec3 TEAM0{0.0f, 0.0f, 0.0f};
// Fifty away from TEAM0, far beyond the warning radius of 5, so the teams do not affect each
// other's points until a test moves a player.
constexpr glm::vec3 TEAM1{50.0f, 0.0f, 0.0f};

// Compares each component to within a thousandth, since the expected ring offsets are rounded:
// 0.866 is written for 0.8660254.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}

TEST(TeamCharactersSpawnerTest, TwoTeamsOfThreeSpawnInOrderWithTheirTeamsSkinsAndLooks) {
    TeamMatchSpawnWorld world;
    world.Start(2, 3, {{TEAM0}, {TEAM1}});
    world.SpawnAll();

    ASSERT_TRUE(world.spawnCompleted);
    EXPECT_EQ(world.spawnEvents, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    // Five requests for six players: the local player does not come from the bot factory, so
    // request i belongs to player i + 1.
    ASSERT_EQ(world.factory->requests.size(), 5u);
    // Skins are chosen from the local player's side: players 1 and 2 share its team, 3 to 5 do
    // not.
    const std::vector<PlayerSkinType> skins{PlayerSkinType::Teammate, PlayerSkinType::Teammate, PlayerSkinType::Enemy,
                                            PlayerSkinType::Enemy, PlayerSkinType::Enemy};
    for (std::size_t i = 0; i < skins.size(); ++i) {
        EXPECT_EQ(world.factory->requests[i].skin, skins[i]) << i;
        EXPECT_EQ(world.factory->requests[i].playerId, std::to_string(i + 1));
    }
    EXPECT_EQ(world.Player("0").Name(), "MainCharacter[team=0, id=0]");
    EXPECT_EQ(world.Player("4").Name(), "Bot[team=1, id=4]");

    struct Look {
        std::string id;
        int32_t team;
        glm::vec4 color;
        OutlineMode mode;
    };
    const glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    // One player of each kind: 0 is the local player, 2 a teammate, 3 an enemy. The colour tells
    // the sides apart, and the mode also tells the local player from its teammates.
    for (const Look& look :
         {Look{"0", 0, green, OutlineMode::OutlineAndSilhouette}, Look{"2", 0, green, OutlineMode::OutlineAll},
          Look{"3", 1, red, OutlineMode::OutlineVisible}}) {
        // The templates here carry no TeamCharacter: the spawner gives every player one.
        const engine::Ref<TeamCharacter> team = world.Player(look.id).GetComponent<TeamCharacter>();
        ASSERT_TRUE(team) << look.id;
        EXPECT_EQ(team->TeamId(), look.team) << look.id;
        ASSERT_TRUE(team->Outline()) << look.id;
        EXPECT_EQ(team->Outline()->OutlineColor(), look.color) << look.id;
        EXPECT_EQ(team->Outline()->OutlineMode(), look.mode) << look.id;
    }

    using Ids = std::vector<std::string>;
    ASSERT_EQ(world.teams->TeamPlayerIds().size(), 2u);
    EXPECT_EQ(world.teams->TeamPlayerIds().at(0), (Ids{"0", "1", "2"}));
    EXPECT_EQ(world.teams->TeamPlayerIds().at(1), (Ids{"3", "4", "5"}));
    EXPECT_EQ(world.teams->PlayerTeamIds().at("5"), 1);
}

TEST(TeamCharactersSpawnerTest, MembersStandOnARingOfRadiusOneAndRespawnOnTheirOwnOffsets) {
    TeamMatchSpawnWorld world;
    const glm::vec3 second{0.0f, 0.0f, 20.0f};
    world.Start(1, 3, {{TEAM0, second}});
    world.SpawnAll();

    // Three members stand 360 / 3 = 120 degrees apart, starting on the x axis. At 120 degrees the
    // cosine is -0.5 and the sine 0.866, which gives the second offset; 240 degrees gives the
    // third.
    const std::vector<glm::vec3> offsets{{1.0f, 0.0f, 0.0f}, {-0.5f, 0.0f, 0.866f}, {-0.5f, 0.0f, -0.866f}};
    for (std::size_t m = 0; m < offsets.size(); ++m) {
        const std::string id = std::to_string(m);
        const glm::vec3 position = world.Player(id).GetTransform().Position();
        // Either of the team's points will do for the first spawn. The respawn list is checked
        // exactly: one entry for each point, in the order given, moved by the member's own offset.
        EXPECT_TRUE(Near(position, TEAM0 + offsets[m]) || Near(position, second + offsets[m])) << id;
        const std::vector<glm::vec3>& respawn = world.spawner->SpawnPositions().at(id);
        ASSERT_EQ(respawn.size(), 2u);
        EXPECT_TRUE(Near(respawn[0], TEAM0 + offsets[m])) << id;
        EXPECT_TRUE(Near(respawn[1], second + offsets[m])) << id;
    }
}

TEST(TeamCharactersSpawnerTest, OneMemberPerTeamHasNoOffset) {
    TeamMatchSpawnWorld world;
    world.Start(2, 1, {{TEAM0, glm::vec3(0.0f, 0.0f, 9.0f)}, {TEAM1}});
    world.SpawnAll();
    // A ring of one would put the lone member at (1, 0, 0). Exact comparison shows that it stays
    // on the point itself.
    EXPECT_EQ(world.spawner->SpawnPositions().at("0"), (std::vector<glm::vec3>{TEAM0, glm::vec3(0.0f, 0.0f, 9.0f)}));
    EXPECT_EQ(world.Player("1").GetTransform().Position(), TEAM1);
}

// The local player's points A, B, C, 10 apart; the enemy "1" stands where each case puts it,
// with warning radius 5.
TEST(TeamCharactersSpawnerTest, RespawnDrawsOnlyAmongThePointsWithTheFewestEnemiesNear) {
    const glm::vec3 a{0.0f, 0.0f, 0.0f};
    const glm::vec3 b{10.0f, 0.0f, 0.0f};
    const glm::vec3 c{20.0f, 0.0f, 0.0f};
    struct Case {
        const char* what;
        glm::vec3 enemy;
        // x is enough to name a point, as A, B and C differ in nothing else. With one member per
        // team no offset is added, so the values match exactly.
        std::set<float> expectedX;
    };
    // In the last case the enemy at x = 15 is exactly 5 from both B and C, so each counts one
    // enemy. A is 15 away, counts none and is the only one left.
    const std::vector<Case> cases{
        {"no enemy near any point: all are drawn", {0.0f, 0.0f, 100.0f}, {0.0f, 10.0f, 20.0f}},
        {"enemy near A only: never A", {1.0f, 0.0f, 0.0f}, {10.0f, 20.0f}},
        {"enemy exactly at the radius of B counts", {15.0f, 0.0f, 0.0f}, {0.0f}},
    };
    for (const Case& c2 : cases) {
        TeamMatchSpawnWorld world;
        world.Start(2, 1, {{a, b, c}, {TEAM1}});
        world.SpawnAll();
        // Moved after the spawn, so the respawn has to go by where the enemy is now and not by
        // where it started.
        world.Player("1").GetTransform().SetPosition(c2.enemy);
        std::set<float> drawn;
        // Enough draws for each allowed point to turn up: with three equally likely ones, the
        // chance of missing any is about 3 x (2/3)^60, below one in a billion. The world's random
        // source has a fixed seed, so a run can be repeated.
        for (int32_t i = 0; i < 60; ++i) {
            drawn.insert(world.spawner->GetRespawnPosition("0", 0).x);
        }
        EXPECT_EQ(drawn, c2.expectedX) << c2.what;
    }
}

TEST(TeamCharactersSpawnerTest, ASinglePointIsTheRespawnPointWhateverTheEnemies) {
    TeamMatchSpawnWorld world;
    world.Start(2, 1, {{TEAM0}, {TEAM1}});
    world.SpawnAll();
    // The enemy stands on the point itself, well inside the radius, yet with no other point to
    // turn to the choice stays the same.
    world.Player("1").GetTransform().SetPosition(TEAM0);
    EXPECT_EQ(world.spawner->GetRespawnPosition("0", 0), TEAM0);
}

TEST(TeamCharactersSpawnerTest, TeamsWithoutSpawnPointsAreLoggedAndSpawnAtAWalkableWaypoint) {
    struct Case {
        const char* what;
        Services::Levels::Data::SpawnPointLists points;
        std::vector<std::string> errors;
    };
    // A list that is absent gives two messages, one for the count and one for the team. A list
    // that is there but empty gives only the team's.
    const std::vector<Case> cases{
        {"fewer lists than teams",
         {{TEAM0}},
         {"[TeamCharactersSpawner] The match lists spawn positions for 1 of its 2 teams",
          "[TeamCharactersSpawner] Team 1 has no spawn positions: its players spawn at random walkable waypoints"}},
        {"an empty list",
         {{TEAM0}, {}},
         {"[TeamCharactersSpawner] Team 1 has no spawn positions: its players spawn at random walkable waypoints"}},
    };
    for (const Case& c : cases) {
        TeamMatchSpawnWorld world;
        world.world.Logs().Clear();
        world.Start(2, 1, c.points);
        // Compared before SpawnAll, so the messages have to come from the start of the spawner and
        // not from the first player that needs a point.
        ExpectErrors(world.world.Logs(), c.errors);
        world.SpawnAll();
        EXPECT_TRUE(world.spawnCompleted) << c.what;
        // The level has a single waypoint, so even a random choice has one outcome and can be
        // compared exactly.
        EXPECT_EQ(world.Player("1").GetTransform().Position(), TeamMatchSpawnWorld::WAYPOINT) << c.what;
        EXPECT_EQ(world.spawner->GetRespawnPosition("1", 1), TeamMatchSpawnWorld::WAYPOINT) << c.what;
    }
}

TEST(TeamCharactersSpawnerTest, ABotThatCannotBeMadeIsLoggedAndTheMatchStartsWithoutIt) {
    TeamMatchSpawnWorld world;
    world.factory->failing = {"2"};
    world.Start(2, 2, {{TEAM0}, {TEAM1}});
    // Cleared after Start, so that only what the spawning logs is compared.
    world.world.Logs().Clear();
    world.SpawnAll();

    EXPECT_TRUE(world.spawnCompleted);
    // The failed bot uses up its id: the next player is still 3 and does not move up to 2.
    EXPECT_EQ(world.spawnEvents, (std::vector<std::string>{"0", "1", "3"}));
    EXPECT_EQ(world.spawner->SpawnPositions().count("2"), 0u);
    EXPECT_EQ(world.teams->TeamPlayerIds().at(1), (std::vector<std::string>{"3"}));
    ExpectErrors(world.world.Logs(),
                 {"[TeamCharactersSpawner] Spawn: player 2 of team 1 could not be made; the match goes on without it"});
}

TEST(TeamCharactersSpawnerTest, ABotArrivingAfterDisposeIsDestroyedAndNothingMoreSpawns) {
    TeamMatchSpawnWorld world;
    world.Start(1, 3, {{TEAM0}});
    // Called directly and not through SpawnAll, so that Dispose can cut in while the first bot is
    // pending. By then player 0 has been announced, and the factory hands over bot 1 a frame
    // later.
    engine::Task<> spawn = world.spawner->Spawn();
    world.spawner->Dispose();
    world.world.StepFrames(3);

    EXPECT_EQ(world.spawnEvents, (std::vector<std::string>{"0"}));
    EXPECT_EQ(world.factory->requests.size(), 1u);
    EXPECT_TRUE(world.spawner->SpawnPositions().empty());
    // The task has to end rather than hang; whether it ends in success is left open.
    EXPECT_TRUE(spawn.IsCompleted());
}

}  // namespace
}  // namespace GRVN::Tests
