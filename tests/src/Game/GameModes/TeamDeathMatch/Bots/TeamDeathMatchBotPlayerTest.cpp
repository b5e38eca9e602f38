/*
 * Tests the bot player as a whole: how its state turns seeking and steering on and off, and which
 * shots and hits become targets of its seeker. Events arrive through the bus or the health
 * component, and the results are read from the bot's seeker and steering. Each test, and each case
 * of the shooter table, builds its own world, so nothing carries over. The bot neither seeks nor
 * answers until MatchReady has told it its team, so that call comes first wherever a reaction is
 * expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/BotPlayer/BotPlayerState.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Services/GameModes/Common/Events/CloseMatchEvent.h"
#include "src/Game/GameModes/TeamDeathMatch/Bots/TeamDeathMatchBotWorld.h"

namespace GRVN::Tests {
namespace {

using Game::Characters::BotPlayer::BotPlayerState;
using Game::Characters::Data::CharacterType;
using Game::Characters::Health::ICharacterHealth;

// The object must have a health component, as the result is dereferenced without a check.
ICharacterHealth& HealthOf(engine::GameObject& object) {
    return *object.GetComponent<ICharacterHealth>();
}

TEST(TeamDeathMatchBotPlayerTest, SeekingAndSteeringFollowTheBotsStateTable) {
    TeamDeathMatchBotWorld world;
    engine::Ref<TeamDeathMatchBotWorld::BotPlayer> bot = world.Bot("1", 0);
    ASSERT_TRUE(bot);
    // Gives the bot someone to pursue, so an empty target while seeking is off is not just a lack
    // of enemies.
    world.Fighter(TeamDeathMatchBotWorld::At(0.0f, 6.0f), 1, "3");
    auto& seeker = *bot->Seeker();
    auto& steering = *bot->Steering();
    // Seeking and steering have to agree. When they are off both targets must be empty too; when
    // they are on nothing is said about targets, since one may be chosen only in a later turn.
    auto expectOn = [&](bool on, const std::string& when) {
        EXPECT_EQ(seeker.IsSeeking(), on) << when;
        EXPECT_EQ(steering.DestinationEnabled(), on) << when;
        if (!on) {
            EXPECT_FALSE(seeker.PursueTarget()) << when;
            EXPECT_FALSE(seeker.DamagingTarget()) << when;
        }
    };

    EXPECT_EQ(bot->State(), BotPlayerState::Playing);
    // A team of -1 means not known yet. The state is Playing from the start, so the state alone
    // does not turn seeking on.
    EXPECT_EQ(bot->TeamId(), -1);
    expectOn(false, "after construction");
    world.Turns(2);
    expectOn(false, "before the match is ready");

    world.MatchReady();
    EXPECT_EQ(bot->TeamId(), 0);
    EXPECT_EQ(seeker.TeamId(), 0);
    EXPECT_EQ(steering.TeamId(), 0);
    EXPECT_EQ(seeker.CharacterId(), "1");
    EXPECT_EQ(steering.CharacterId(), "1");
    expectOn(true, "match ready");
    world.Turns(1);
    ASSERT_TRUE(seeker.PursueTarget());

    bot->ApplyImpulseToRagdoll(glm::vec3(1.0f, 0.0f, 0.0f), 1.0f);
    world.world.Frames(1);
    ASSERT_TRUE(bot->IsRagdollEnabled());
    expectOn(false, "knocked down");
    // The loop ends as soon as the bot stands. The limit of 600 frames keeps a bot that never gets
    // up from hanging the test, and the assertion after the loop catches that case.
    for (int32_t frame = 0; frame < 600 && bot->IsRagdollEnabled(); ++frame) {
        world.world.Frames(1);
    }
    ASSERT_FALSE(bot->IsRagdollEnabled());
    expectOn(true, "standing again");

    // Set by hand so that the check after the death proves that dying clears it, and not merely
    // that it was never set.
    steering.SetReloading(true);
    HealthOf(bot->GetGameObject()).Kill(TeamDeathMatchBotWorld::Shot(CharacterType::Unknown, "", {}));
    EXPECT_EQ(bot->State(), BotPlayerState::WaitingToRespawn);
    expectOn(false, "dead");
    EXPECT_FALSE(steering.Reloading());
    // The packaged respawn: 2 seconds before the countdown, 5 of countdown.
    world.world.arena.characters.StepSeconds(7.5);
    // The delay and the countdown add up to 7 seconds, so 7.5 leaves half a second to spare.
    EXPECT_EQ(bot->State(), BotPlayerState::Playing);
    expectOn(true, "respawned");

    world.world.arena.characters.bus->Send(Services::GameModes::Common::Events::CloseMatchEvent{});
    EXPECT_EQ(bot->State(), BotPlayerState::Inactive);
    expectOn(false, "match closed");
    // Turns are run to show that nothing switches the bot on again after the close.
    world.Turns(2);
    expectOn(false, "after the close");
}

TEST(TeamDeathMatchBotPlayerTest, ShotsAndHitsAreAnsweredOnlyFromLiveEnemiesAndShotsOnlyWithinTheDetectionDistance) {
    struct Case {
        std::string name;
        CharacterType kind;
        int32_t shooterTeam;
        float distance;
        bool dead;
        bool heard;
        bool hitAnswered;
    };
    // The packaged shot detection distance is 22; the bot is on team 0.
    const std::vector<Case> cases{
        {"a player of another team", CharacterType::Player, 1, 8.0f, false, true, true},
        {"a teammate", CharacterType::Player, 0, 8.0f, false, false, false},
        {"a police officer", CharacterType::Police, -1, 8.0f, false, true, true},
        {"a guard", CharacterType::Guard, -1, 8.0f, false, true, true},
        {"a civilian", CharacterType::Civilian, -1, 8.0f, false, false, false},
        {"a briefcase carrier", CharacterType::BriefcaseCarrier, -1, 8.0f, false, false, false},
        {"a dead enemy", CharacterType::Player, 1, 8.0f, true, false, false},
        {"an enemy at exactly the detection distance", CharacterType::Player, 1, 22.0f, false, true, true},
        // A hit is answered from any distance.
        {"an enemy beyond it", CharacterType::Player, 1, 22.5f, false, false, true},
    };
    for (const Case& c : cases) {
        TeamDeathMatchBotWorld world;
        engine::Ref<TeamDeathMatchBotWorld::BotPlayer> bot = world.Bot("1", 0);
        ASSERT_TRUE(bot) << c.name;
        world.MatchReady();
        const glm::vec3 at = TeamDeathMatchBotWorld::At(0.0f, -c.distance);
        // Only shooters of the Player kind get an id of their own. The others join with an empty
        // one, and their shot carries "Street_1" instead.
        const std::string id = c.kind == CharacterType::Player ? "7" : "";
        CombatArena::Fighter shooter = world.Fighter(at, c.shooterTeam, id);
        if (c.dead) {
            shooter.parts.health->Kill(TeamDeathMatchBotWorld::Shot(CharacterType::Unknown, "", {}));
        }
        // Heard from exactly `distance` behind the bot's feet.
        const glm::vec3 muzzle = bot->GetTransform().Position() - glm::vec3(0.0f, 0.0f, c.distance);
        const auto shot = TeamDeathMatchBotWorld::Shot(c.kind, id.empty() ? "Street_1" : id,
                                                       TeamDeathMatchBotWorld::TransformOf(shooter));
        world.world.arena.characters.bus->Send(Game::Characters::Attacks::Events::ProjectileFiredEvent(muzzle, shot));
        // Read without running a turn, so the target can only come from the bot's answer to the
        // shot and not from its own search for an enemy.
        EXPECT_EQ(bot->Seeker()->PursueTarget() == TeamDeathMatchBotWorld::TransformOf(shooter), c.heard) << c.name;
        // A heard shot never makes a damaging target.
        EXPECT_FALSE(bot->Seeker()->DamagingTarget()) << c.name;

        // The hit comes after the heard shot has been checked, because an answered hit also sets
        // the pursued target and would hide a shot that was not heard.
        HealthOf(bot->GetGameObject()).DealDamage(10.0f, shot);
        EXPECT_EQ(bot->Seeker()->DamagingTarget() == TeamDeathMatchBotWorld::TransformOf(shooter), c.hitAnswered)
            << c.name;
        EXPECT_EQ(bot->Seeker()->PursueTarget() == TeamDeathMatchBotWorld::TransformOf(shooter), c.hitAnswered)
            << c.name;
    }
}

TEST(TeamDeathMatchBotPlayerTest, ABotThatDoesNotKnowItsTeamYetAnswersNoShotAndNoHit) {
    TeamDeathMatchBotWorld world;
    engine::Ref<TeamDeathMatchBotWorld::BotPlayer> bot = world.Bot("1", 0);
    ASSERT_TRUE(bot);
    // Before the match is ready even a teammate would look like another team's player.
    CombatArena::Fighter mate = world.Fighter(TeamDeathMatchBotWorld::At(0.0f, 4.0f), 0, "2");
    const auto shot =
        TeamDeathMatchBotWorld::Shot(CharacterType::Player, "2", TeamDeathMatchBotWorld::TransformOf(mate));
    // The shot comes from about 4 away, well within the detection distance of 22, so it is the
    // unknown team that keeps the bot from answering.
    world.world.arena.characters.bus->Send(
        Game::Characters::Attacks::Events::ProjectileFiredEvent(mate.root->GetTransform().Position(), shot));
    HealthOf(bot->GetGameObject()).DealDamage(10.0f, shot);
    EXPECT_FALSE(bot->Seeker()->PursueTarget());
    EXPECT_FALSE(bot->Seeker()->DamagingTarget());
}

TEST(TeamDeathMatchBotPlayerTest, TheBulletsOfOneShotChangeTheTargetsOnce) {
    TeamDeathMatchBotWorld world;
    engine::Ref<TeamDeathMatchBotWorld::BotPlayer> bot = world.Bot("1", 0);
    ASSERT_TRUE(bot);
    world.MatchReady();
    CombatArena::Fighter enemy = world.Fighter(TeamDeathMatchBotWorld::At(0.0f, 8.0f), 1, "3");
    const engine::TransformRef shooter = TeamDeathMatchBotWorld::TransformOf(enemy);
    ICharacterHealth& health = HealthOf(bot->GetGameObject());
    // Each hit takes 1 health, while the shot carries `damage` separately. That second number is
    // what LastDamageValueFromTarget returns, so the values can be large without bringing the bot
    // near a medkit threshold.
    auto hit = [&](const std::string& id, int32_t damage, int32_t frame) {
        health.DealDamage(1.0f, TeamDeathMatchBotWorld::Shot(CharacterType::Player, id, shooter, damage, frame));
    };

    // A teammate's bullet is not an answered hit.
    world.Fighter(TeamDeathMatchBotWorld::At(0.0f, -8.0f), 0, "2");
    // This shot carries the enemy's transform but the teammate's id, so it is the id that decides
    // whether the hit is answered.
    hit("2", 5, 100);
    EXPECT_FALSE(bot->Seeker()->DamagingTarget());

    // Same frame as the teammate's ignored bullet and still taken, so an ignored hit does not hold
    // back an enemy's.
    hit("3", 10, 100);
    EXPECT_TRUE(bot->Seeker()->DamagingTarget() == shooter);
    EXPECT_TRUE(bot->Seeker()->PursueTarget() == shooter);
    EXPECT_EQ(bot->Seeker()->LastDamageValueFromTarget(), 10);
    // More bullets of the same shot, up to 2 frames later: the hit is not taken again, so its
    // damage is not refreshed.
    hit("3", 30, 101);
    hit("3", 30, 102);
    EXPECT_EQ(bot->Seeker()->LastDamageValueFromTarget(), 10);
    // The last answered hit is the reference: 3 frames after it comes a new shot.
    hit("3", 30, 105);
    // Frame 105 is 5 after the first bullet and 3 after the latest one, so it is past the
    // two-frame limit counted from either.
    EXPECT_EQ(bot->Seeker()->LastDamageValueFromTarget(), 30);
    EXPECT_EQ(bot->LastDamagingShooterInformation().FrameCount(), 105);
}

}  // namespace
}  // namespace GRVN::Tests
