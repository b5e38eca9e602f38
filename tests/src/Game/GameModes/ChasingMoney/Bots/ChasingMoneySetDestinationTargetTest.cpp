/*
 * Exercises ChasingMoneySetDestinationTarget inside a SteeringScene, which supplies a bot, its
 * agent, a target and an attacker. Each test first sets the scene's status, grenades, walls or
 * hit, then switches steering on with SetDestinationEnabled, steps frames and reads back the
 * agent's destination and speeds along with the steering's own state. Since a step can move the
 * bot, expected destinations are mostly computed from positions read after it. Loops over cases
 * build a fresh scene each time, so a boost, grenade or escape from one case cannot reach the
 * next.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Characters/BotPlayer/SeekTargetType.h"
#include "Game/GameModes/ChasingMoney/Bots/ChasingMoneySetDestinationTarget.h"
#include "src/Game/Characters/BotPlayer/SteeringScene.h"

namespace GRVN::Game::GameModes::ChasingMoney::Bots {
namespace {

using Characters::BotPlayer::SeekTargetType;

using SteeringScene = Tests::SteeringScene<ChasingMoneySetDestinationTarget>;
using Tests::ExpectNear;
using Tests::StillGrenade;
using Tests::YawBetween;

// Pins the order of the rules by making two of them apply at once and checking which one wins.
// From strongest to weakest: a near grenade, an urgent medkit, a hit, a plain medkit, then aiming
// or backing off, and walking to the target when nothing else holds.
TEST(ChasingMoneySetDestinationTargetTest, OnItsTurnTheFirstRuleThatAppliesDecidesTheMove) {
    enum class Grenade { None, Near, Far };
    enum class Move { FleeGrenade, GoToTarget, CircleAttacker, StandAndAim, BackOff };
    struct Case {
        std::string name;
        SeekTargetType seeking;
        bool canAim;
        bool reloading;
        bool hit;
        Grenade grenade;
        Move expect;
    };
    // Where two rules compete, the name says which one must win. For "a hit beats a medkit" both
    // hit and a Medkit target are set, and the expected move is the circling one, not the walk.
    const std::vector<Case> cases{
        {"a reachable grenade beats an urgent medkit and a hit", SeekTargetType::UrgentMedkit, true, false, true,
         Grenade::Near, Move::FleeGrenade},
        {"a reachable grenade beats the aim", SeekTargetType::ShootableTarget, true, false, false, Grenade::Near,
         Move::FleeGrenade},
        {"a reachable grenade beats the reload", SeekTargetType::ShootableTarget, true, true, false, Grenade::Near,
         Move::FleeGrenade},
        {"a grenade out of reach changes nothing", SeekTargetType::Money, false, false, false, Grenade::Far,
         Move::GoToTarget},
        {"an urgent medkit beats a hit", SeekTargetType::UrgentMedkit, true, false, true, Grenade::None,
         Move::GoToTarget},
        {"a hit beats a medkit", SeekTargetType::Medkit, false, false, true, Grenade::None, Move::CircleAttacker},
        {"a hit beats the aim", SeekTargetType::ShootableTarget, true, false, true, Grenade::None,
         Move::CircleAttacker},
        {"a hit beats the reload", SeekTargetType::ShootableTarget, true, true, true, Grenade::None,
         Move::CircleAttacker},
        {"a hit beats money", SeekTargetType::Money, false, false, true, Grenade::None, Move::CircleAttacker},
        {"a medkit beats the aim", SeekTargetType::Medkit, true, false, false, Grenade::None, Move::GoToTarget},
        {"a target in sight and reach is aimed at standing", SeekTargetType::ShootableTarget, true, false, false,
         Grenade::None, Move::StandAndAim},
        {"reloading in sight backs off", SeekTargetType::ShootableTarget, true, true, false, Grenade::None,
         Move::BackOff},
        {"a character out of reach is approached", SeekTargetType::ShootableTarget, false, true, false, Grenade::None,
         Move::GoToTarget},
        {"money is walked to", SeekTargetType::Money, false, false, false, Grenade::None, Move::GoToTarget},
    };
    for (const Case& c : cases) {
        SteeringScene scene;
        // Kept from before the step, because a bot that stands and aims must be sent to the spot
        // where it already was.
        const glm::vec3 start = scene.Position();
        scene.status->seeking = c.seeking;
        scene.status->canAim = c.canAim;
        scene.steering->SetReloading(c.reloading);
        if (c.hit) {
            scene.HitByAttacker();
        }
        std::shared_ptr<StillGrenade> grenade;
        if (c.grenade != Grenade::None) {
            // Near puts the grenade 1 unit to the -x side and Far 4 units, which the steering must
            // ignore. Fleeing the near one therefore leads towards +x.
            grenade = scene.Grenade(start + glm::vec3(c.grenade == Grenade::Near ? -1.0f : -4.0f, 0.0f, 0.0f));
        }
        scene.steering->SetDestinationEnabled(true);
        scene.world.StepFrames(1);

        const glm::vec3 me = scene.Position();
        const glm::vec3 destination = scene.agent->Destination();
        EXPECT_EQ(scene.steering->AimingToTarget(), c.expect == Move::StandAndAim) << c.name;
        // Only fleeing a grenade and backing off while reloading use a raised speed. Every other
        // move has to leave the agent at the level's speeds, so the two checks below are exact
        // opposites.
        const bool boosted = c.expect == Move::FleeGrenade || c.expect == Move::BackOff;
        EXPECT_EQ(scene.Boosted(), boosted) << c.name << ": speed " << scene.agent->Speed();
        EXPECT_EQ(scene.AtLevelSpeeds(), !boosted) << c.name;
        switch (c.expect) {
            case Move::FleeGrenade:
                // The flight goes 3 units straight away from the grenade. With the bot at x = 0
                // and the grenade at x = -1 the direction is +x and the destination x = 3. The
                // pointer is set here because each case that expects this move also places a
                // grenade.
                ExpectNear(destination, me + glm::normalize(me - grenade->Position()) * 3.0f, c.name);
                break;
            case Move::GoToTarget:
                ExpectNear(destination, scene.TargetPosition(), c.name);
                break;
            case Move::CircleAttacker: {
                const glm::vec3 attacker = scene.AttackerPosition();
                // 6 away, beyond half the shooting distance: it closes in to 90 percent.
                EXPECT_NEAR(glm::distance(destination, attacker), 0.9f * glm::distance(me, attacker), 1e-3f) << c.name;
                // Both vectors start at the attacker, so this is the angle the bot is led around
                // it, not a turn of the bot's own body.
                const float turn = YawBetween(me - attacker, destination - attacker);
                // One turn leads the bot 10 degrees around the attacker. The sign follows the side
                // chosen at the hit: negative for right, positive for left.
                EXPECT_NEAR(turn, scene.steering->RightDirectionToEscapeFromDamage() ? -10.0f : 10.0f, 1e-2f) << c.name;
                // The steering also reports the escape point itself, which must agree with what
                // the agent was given.
                ExpectNear(scene.steering->PositionToEscapeFromDamage(), destination, c.name);
                break;
            }
            case Move::StandAndAim:
                ExpectNear(destination, start, c.name);
                break;
            case Move::BackOff:
                // Backing off uses the same 3 unit step as fleeing, measured away from the target
                // instead of a grenade.
                ExpectNear(destination, me + glm::normalize(me - scene.TargetPosition()) * 3.0f, c.name);
                break;
        }
        // Only the escape from a hit, or an urgent medkit beside it, runs the escape clock down.
        if (c.hit) {
            // With a grenade near, the clock must still hold its full ESCAPE_SECONDS after the
            // frame, so the strict comparison is false. Without one, a single frame is enough to
            // bring it below.
            const bool running = c.grenade == Grenade::None;
            EXPECT_EQ(scene.steering->SecondsToEscapeFromDamage() < SteeringScene::ESCAPE_SECONDS, running) << c.name;
        }
    }
}

TEST(ChasingMoneySetDestinationTargetTest, AGrenadeIsFledAtOneBoostUntilItIsGoneAndTheLevelsSpeedsComeBack) {
    SteeringScene scene;
    scene.steering->SetDestinationEnabled(true);
    // Its own grenade counts like anyone's: the steering is handed every grenade thrown.
    std::shared_ptr<StillGrenade> grenade = scene.Grenade(scene.Position() + glm::vec3(1.0f, 0.0f, 0.0f));
    // This one goes off before the first frame, so it must not be counted: two grenades were
    // handed over, but the count expected below is 1.
    scene.Grenade(scene.Position() + glm::vec3(30.0f, 0.0f, 0.0f))->Explode();
    scene.world.StepFrames(1);
    const float boosted = scene.agent->Speed();
    ASSERT_TRUE(scene.Boosted());
    // Turning is raised by the same ratio as running. If the speed went up by half, the angular
    // speed must be half as high again too, so the bot can still follow its path at the higher
    // pace.
    EXPECT_NEAR(scene.agent->AngularSpeed(), SteeringScene::ANGULAR_SPEED * boosted / SteeringScene::RUNNING_SPEED,
                1e-2f);
    EXPECT_EQ(scene.steering->ActiveGrenadeCount(), 1u);

    scene.world.StepFrames(10);
    // Exact equality is intended: a boost drawn anew on a later turn would almost surely give
    // another number.
    EXPECT_EQ(scene.agent->Speed(), boosted);
    // The grenade lies on the +x side, so fleeing must have carried the bot to negative x.
    EXPECT_LT(scene.Position().x, 0.0f);

    grenade->Explode();
    // The count and the speeds are read after one more frame, the first turn that can find the
    // grenade gone.
    scene.world.StepFrames(1);
    EXPECT_EQ(scene.steering->ActiveGrenadeCount(), 0u);
    EXPECT_TRUE(scene.AtLevelSpeeds());
    ExpectNear(scene.agent->Destination(), scene.TargetPosition(), "after the grenade");
}

// Follows one bot through back-off, standing aim and the case of a target at zero distance, so
// each stage starts from the state the previous one left.
TEST(ChasingMoneySetDestinationTargetTest, ReloadingInSightBacksOffBoostedAndAfterTheReloadTheBotStandsAndAims) {
    SteeringScene scene;
    scene.status->seeking = SeekTargetType::ShootableTarget;
    scene.status->canAim = true;
    scene.steering->SetReloading(true);
    scene.steering->SetDestinationEnabled(true);
    scene.world.StepFrames(1);
    const float boosted = scene.agent->Speed();
    EXPECT_TRUE(scene.Boosted());
    // Long enough for the bot to cover a measurable distance, which the check on z below relies
    // on.
    scene.world.StepFrames(25);
    // One draw for the whole back-off, which moves it away from the target.
    EXPECT_EQ(scene.agent->Speed(), boosted);
    EXPECT_LT(scene.Position().z, -0.1f);

    scene.steering->SetReloading(false);
    scene.world.StepFrames(1);
    EXPECT_TRUE(scene.AtLevelSpeeds());
    EXPECT_TRUE(scene.steering->AimingToTarget());
    // The second aiming turn stands it where it is.
    scene.world.StepFrames(1);
    // The wider tolerance allows for the little the bot may still slide after its last walking
    // destination.
    ExpectNear(scene.agent->Destination(), scene.Position(), "standing", 0.05f);

    // A target exactly on top of the bot (carried along with it) gives no direction to back off
    // along: it stays.
    scene.steering->SetReloading(true);
    // Parenting with a zero local position keeps the offset at exactly zero even if the bot moves.
    // A zero vector cannot be normalized, so the 3 unit step has no direction and the destination
    // must be the bot's own position.
    scene.target->GetTransform().SetParent(&scene.bot->GetTransform(), false);
    scene.target->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    scene.world.StepFrames(1);
    EXPECT_EQ(scene.agent->Destination(), scene.Position());
}

TEST(ChasingMoneySetDestinationTargetTest,
     AnAimingBotStandsUntilItDriftsHalfTheShootingDistanceAwayAndTurnsOnEveryFrame) {
    SteeringScene scene;
    // Decisions now come on one frame in five, while turning the body goes on in between. The
    // frame counts below are chosen around that rhythm.
    scene.everyFifthFrame = true;
    scene.status->seeking = SeekTargetType::ShootableTarget;
    scene.status->canAim = true;
    scene.steering->SetDestinationEnabled(true);
    // Facing +z; the target straight to the left (-x) wants a quarter turn.
    scene.target->GetTransform().SetPosition(glm::vec3(-8.0f, 0.0f, 0.0f));
    scene.world.StepFrames(5);
    ASSERT_TRUE(scene.steering->AimingToTarget());
    // Taken just after a turn. The next 4 frames hold no new decision, so any change of yaw in
    // them comes from the turning between decisions.
    const float yaw = scene.Yaw();
    scene.world.StepFrames(4);
    // Between turns it keeps turning (200 degrees a second) and stays aiming.
    EXPECT_LT(scene.Yaw(), yaw - 5.0f);
    scene.world.StepFrames(30);
    // Yaw 0 faces +z and -x lies at -90, so the bot must end up facing the target without
    // overshooting.
    EXPECT_NEAR(scene.Yaw(), -90.0f, 0.5f);
    ExpectNear(scene.agent->Destination(), scene.Position(), "standing", 0.05f);

    // Pushed 6 away from where it stood (beyond half the shooting distance, and farther than
    // before): it follows the target.
    scene.bot->GetTransform().SetPosition(scene.Position() + glm::vec3(0.0f, 0.0f, 6.0f));
    // The 40th frame in all (5 + 4 + 30 + 1), a multiple of five, so a decision falls on it.
    scene.world.StepFrames(1);
    ExpectNear(scene.agent->Destination(), scene.TargetPosition(), "drifted");
}

// An agent already heading close enough to a moving target keeps its destination. With the target
// at z = 8, a destination at z = 2 is 6 away, more than 5, and is replaced; one at z = 4 is only 4
// away and stays while the bot is still walking.
TEST(ChasingMoneySetDestinationTargetTest, ACharacterOutOfReachIsReAimedOnlyWhenItMovedOrTheBotArrived) {
    struct Case {
        std::string name;
        glm::vec3 destination;
        bool expectNewDestination;
    };
    // The target 8 ahead; half the shooting distance is 5.
    const std::vector<Case> cases{
        {"the target farther than half the shooting distance from the destination", {0.0f, 0.0f, 2.0f}, true},
        {"the target near the destination, the bot still on its way", {0.0f, 0.0f, 4.0f}, false},
        {"the target near the destination the bot has reached", {0.0f, 0.0f, 0.2f}, true},
    };
    for (const Case& c : cases) {
        SteeringScene scene;
        scene.status->seeking = SeekTargetType::ShootableTarget;
        scene.target->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 8.0f));
        // Set by hand before steering is switched on, as if an earlier turn had chosen it.
        scene.agent->SetDestination(c.destination);
        scene.steering->SetDestinationEnabled(true);
        scene.world.StepFrames(1);
        ExpectNear(scene.agent->Destination(), c.expectNewDestination ? scene.TargetPosition() : c.destination, c.name);
        EXPECT_TRUE(scene.AtLevelSpeeds()) << c.name;
    }
}

TEST(ChasingMoneySetDestinationTargetTest, AHitsEscapeStepsToTheFreerSideAndTurnsBackFromAWallWithinThreeUnits) {
    struct Case {
        std::string name;
        std::vector<float> walls;
        bool expectRightAtTheHit;
        bool expectRightAfterTheTurn;
    };
    // The attacker behind the bot shoots along +z: the shot turned by +90 degrees probes +x, by
    // -90 degrees (the "right" side) -x. Walls are 1 thick, so a face lies 0.5 short of its x.
    const std::vector<Case> cases{
        {"+x blocked: it steps to -x and keeps going", {2.5f}, true, true},
        {"both blocked, +x farther but within 3: it turns back", {2.5f, -2.0f}, false, true},
        {"both blocked, +x farther and beyond 3: it keeps going", {4.5f, -3.5f}, false, false},
    };
    // With the bot at x = 0, a wall at 2.5 has its face 2 away and one at -2 has its face 1.5
    // away. So +x is freer at the hit, yet within 3, and the turn flips the side. Walls at 4.5 and
    // -3.5 leave 4 and 3: +x is chosen and kept.
    for (const Case& c : cases) {
        SteeringScene scene;
        scene.attacker->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, -6.0f));
        for (const float x : c.walls) {
            scene.Wall(x);
        }
        scene.world.StepFrames(1);
        scene.HitByAttacker();
        // Read before steering is switched on, so this shows the side the hit itself picked, apart
        // from any change the following turn makes.
        EXPECT_EQ(scene.steering->RightDirectionToEscapeFromDamage(), c.expectRightAtTheHit) << c.name;
        scene.steering->SetDestinationEnabled(true);
        scene.world.StepFrames(1);
        EXPECT_EQ(scene.steering->RightDirectionToEscapeFromDamage(), c.expectRightAfterTheTurn) << c.name;
        const glm::vec3 attacker = scene.AttackerPosition();
        // The destination must already use the side left after the turn, not the one picked at the
        // hit.
        const float turn = YawBetween(scene.Position() - attacker, scene.agent->Destination() - attacker);
        EXPECT_NEAR(turn, c.expectRightAfterTheTurn ? -10.0f : 10.0f, 1e-2f) << c.name;
    }
}

TEST(ChasingMoneySetDestinationTargetTest, CirclingAnAttackerClosesInFromAfarAndMovesOutFromNearby) {
    struct Case {
        std::string name;
        float attackerDistance;
        float expectFactor;
    };
    // The factor scales the present distance to the attacker: 6 becomes 5.4, 5 becomes 7.5 and 2
    // becomes 3. Exactly half the shooting distance counts as near, so the bot moves out there.
    const std::vector<Case> cases{
        {"beyond half the shooting distance", 6.0f, 0.9f},
        {"at half the shooting distance", 5.0f, 1.5f},
        {"within half the shooting distance", 2.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SteeringScene scene;
        scene.attacker->GetTransform().SetPosition(glm::vec3(c.attackerDistance, 0.0f, 0.0f));
        scene.HitByAttacker();
        scene.steering->SetDestinationEnabled(true);
        scene.world.StepFrames(1);
        const glm::vec3 attacker = scene.AttackerPosition();
        EXPECT_NEAR(glm::distance(scene.agent->Destination(), attacker),
                    c.expectFactor * glm::distance(scene.Position(), attacker), 1e-3f)
            << c.name;
        EXPECT_TRUE(scene.AtLevelSpeeds()) << c.name;
    }
}

TEST(ChasingMoneySetDestinationTargetTest, AnEscapeRunsItsSecondsFacingTheAttackerAndEndsAtOnceWithoutOne) {
    SteeringScene scene;
    scene.everyFifthFrame = true;
    // Held in place, so only the steering turns the body (a walking agent turns it along its way).
    scene.agent->SetIsStopped(true);
    scene.HitByAttacker();
    scene.steering->SetDestinationEnabled(true);
    // Faces +z; the attacker at +x is a quarter turn away, and the timer runs on every frame.
    scene.world.StepFrames(25);
    // All 25 frames are taken off the clock although only every fifth one makes a decision.
    EXPECT_NEAR(scene.steering->SecondsToEscapeFromDamage(),
                SteeringScene::ESCAPE_SECONDS - 25 * SteeringScene::FRAME_SECONDS, 1e-3f);
    EXPECT_NEAR(scene.Yaw(), 90.0f, 0.5f);

    // The attacker is no longer the bot's damaging target (it died): the next turn ends the
    // escape and moves nothing; the turn after goes back to the money.
    const glm::vec3 circling = scene.agent->Destination();
    // Clearing the reference leaves time on the clock, so the escape has to end because nobody is
    // left to circle, not because its seconds ran out.
    scene.status->damaging = {};
    scene.world.StepFrames(5);
    EXPECT_LE(scene.steering->SecondsToEscapeFromDamage(), 0.0f);
    // The turn that ends the escape gives no new destination, so the last circling point stays for
    // one more turn.
    ExpectNear(scene.agent->Destination(), circling, "the turn the escape ends");
    scene.world.StepFrames(5);
    ExpectNear(scene.agent->Destination(), scene.TargetPosition(), "the turn after");
}

TEST(ChasingMoneySetDestinationTargetTest, AHitOnTheWayToAnUrgentMedkitRunsTheClockDownWithoutLeavingTheWay) {
    SteeringScene scene;
    scene.status->seeking = SeekTargetType::UrgentMedkit;
    scene.HitByAttacker();
    scene.steering->SetDestinationEnabled(true);
    // The frames must outlast the escape's seconds, as the check after the loop needs the clock at
    // zero or below. Checking the destination on each frame would catch even a single detour
    // around the attacker.
    for (int32_t frame = 0; frame < 120; ++frame) {
        scene.world.StepFrames(1);
        ExpectNear(scene.agent->Destination(), scene.TargetPosition(), "frame " + std::to_string(frame));
    }
    EXPECT_LE(scene.steering->SecondsToEscapeFromDamage(), 0.0f);
    // With the medkit taken the bot goes for money; the escape is over.
    scene.status->seeking = SeekTargetType::Money;
    // Moved so that the old destination no longer matches; the check then passes only if the bot
    // really takes up the new target.
    scene.target->GetTransform().SetPosition(glm::vec3(-5.0f, 0.0f, 5.0f));
    scene.world.StepFrames(1);
    ExpectNear(scene.agent->Destination(), scene.TargetPosition(), "money");
}

TEST(ChasingMoneySetDestinationTargetTest, NoEscapeWhenItsSecondsAreConfiguredAsZero) {
    struct Case {
        std::string name;
        float minSeconds;
        float maxSeconds;
    };
    const std::vector<Case> cases{
        {"zero to zero", 0.0f, 0.0f},
        {"a negative range", -2.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SteeringScene scene;
        // Set before the hit, which is what starts an escape. Only the seconds differ from the
        // scene's values; the boosts and the explosion multiplier are passed on unchanged.
        scene.steering->SetConfigValues(c.minSeconds, c.maxSeconds, SteeringScene::MIN_BOOST, SteeringScene::MAX_BOOST,
                                        SteeringScene::EXPLOSION_MULTIPLIER);
        scene.HitByAttacker();
        scene.steering->SetDestinationEnabled(true);
        scene.world.StepFrames(1);
        // Whatever is drawn from either range is zero or less, so the hit must leave the bot
        // walking to its target.
        EXPECT_LE(scene.steering->SecondsToEscapeFromDamage(), 0.0f) << c.name;
        ExpectNear(scene.agent->Destination(), scene.TargetPosition(), c.name);
    }
}

// Loads the steering with a reload, a hit and a grenade at once, then checks that switching off
// clears them all and that switching on again does not bring them back.
TEST(ChasingMoneySetDestinationTargetTest, SwitchedOffItStopsForgetsAndStaysStillUntilSwitchedOnWithATarget) {
    SteeringScene scene;
    scene.status->seeking = SeekTargetType::ShootableTarget;
    scene.status->canAim = true;
    scene.steering->SetReloading(true);
    scene.steering->SetDestinationEnabled(true);
    scene.HitByAttacker();
    scene.Grenade(scene.Position() + glm::vec3(1.0f, 0.0f, 0.0f));
    scene.world.StepFrames(10);
    ASSERT_TRUE(scene.Boosted());

    // A death: it stops where it stands, at the level's speeds, with no grenade, aim or escape left.
    scene.steering->SetDestinationEnabled(false);
    // No frame is stepped between switching off and these checks, so the clearing has to happen
    // inside the call itself.
    const glm::vec3 stoppedAt = scene.Position();
    ExpectNear(scene.agent->Destination(), stoppedAt, "stopped");
    EXPECT_TRUE(scene.AtLevelSpeeds());
    EXPECT_EQ(scene.steering->ActiveGrenadeCount(), 0u);
    EXPECT_FALSE(scene.steering->AimingToTarget());
    EXPECT_LE(scene.steering->SecondsToEscapeFromDamage(), 0.0f);
    scene.status->canAim = false;
    scene.status->seeking = SeekTargetType::Money;
    // The bot now has a plain money target to walk to, so a destination that stays put shows that
    // no decisions are made while off.
    scene.world.StepFrames(5);
    ExpectNear(scene.agent->Destination(), stoppedAt, "while off");

    // On again, but the seeker pursues nothing: the agent keeps its last destination.
    scene.status->pursue = {};
    scene.steering->SetDestinationEnabled(true);
    scene.world.StepFrames(5);
    ExpectNear(scene.agent->Destination(), stoppedAt, "no target");

    // Steering was left on, so giving the target back is enough: the very next frame heads for it.
    scene.status->pursue = engine::TransformRef(&scene.target->GetTransform());
    scene.world.StepFrames(1);
    ExpectNear(scene.agent->Destination(), scene.TargetPosition(), "a target again");
}

// No frame is stepped anywhere in this test, so the setters must reach the agent directly and not
// wait for a turn.
TEST(ChasingMoneySetDestinationTargetTest, TheLevelsSpeedsGoOnTheAgentAtOnceAndTheSettersAreKept) {
    SteeringScene scene;
    EXPECT_TRUE(scene.AtLevelSpeeds());
    scene.steering->SetRunningSpeed(5.5f);
    scene.steering->SetAngularSpeed(300.0f);
    EXPECT_EQ(scene.agent->Speed(), 5.5f);
    EXPECT_EQ(scene.agent->AngularSpeed(), 300.0f);
    // A team id of -1 is what the steering reports until SetTeamId is called.
    EXPECT_EQ(scene.steering->TeamId(), -1);
    scene.steering->SetTeamId(2);
    scene.steering->SetPlayerInfo("3");
    EXPECT_EQ(scene.steering->TeamId(), 2);
    EXPECT_EQ(scene.steering->CharacterId(), "3");
}

}  // namespace
}  // namespace GRVN::Game::GameModes::ChasingMoney::Bots
