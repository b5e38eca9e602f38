/*
 * Checks where the deathmatch steering sends a bot that reloads, is hit or has grenades around it.
 * Each test sets the scene's status or steering, enables the destination, steps the world and then
 * reads the agent's destination, so the state has to be in place before the step. Tables build a
 * new scene per case, which keeps boosts, escapes and grenades from leaking into the next one.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/BotPlayer/SeekTargetType.h"
#include "Game/GameModes/TeamDeathMatch/Bots/TeamDeathMatchSetDestinationTarget.h"
#include "src/Game/Characters/BotPlayer/SteeringScene.h"

namespace GRVN::Game::GameModes::TeamDeathMatch::Bots {
namespace {

using Characters::BotPlayer::SeekTargetType;
using SteeringScene = Tests::SteeringScene<TeamDeathMatchSetDestinationTarget>;
using Tests::ExpectNear;

// The rest of the shared steering's rules are the money chase steering's tests'.
TEST(TeamDeathMatchSetDestinationTargetTest, ReloadingInSightBacksOffTwoUnitsFromTheTargetAtEscapeSpeed) {
    struct Case {
        std::string name;
        bool reloading;
        bool grenadeNear;
    };
    const std::vector<Case> cases{
        {"reloading", true, false},
        {"not reloading: it stands and aims", false, false},
        // A reachable grenade still comes first, fled 3 units as every bot does.
        {"reloading beside a grenade", true, true},
    };
    for (const Case& c : cases) {
        SteeringScene scene;
        // A shootable target that can be aimed at is the state in which reloading makes the
        // difference between backing off and standing still.
        scene.status->seeking = SeekTargetType::ShootableTarget;
        scene.status->canAim = true;
        scene.steering->SetReloading(c.reloading);
        // Taken before the step, because the standing case must keep this very point as its
        // destination.
        const glm::vec3 start = scene.Position();
        std::shared_ptr<Tests::StillGrenade> grenade;
        if (c.grenadeNear) {
            // One unit away is well within the grenade's reach of 3, so the flight from it has to
            // win over the retreat from the target.
            grenade = scene.Grenade(start + glm::vec3(-1.0f, 0.0f, 0.0f));
        }
        scene.steering->SetDestinationEnabled(true);
        scene.world.StepFrames(1);

        // Read again after the step, since the expected retreat is measured from where the bot is
        // now.
        const glm::vec3 me = scene.Position();
        if (c.grenadeNear) {
            // The unit vector away from the grenade times 3: with the grenade one unit towards -x,
            // the bot is sent 3 units towards +x.
            ExpectNear(scene.agent->Destination(), me + glm::normalize(me - grenade->Position()) * 3.0f, c.name);
        } else if (c.reloading) {
            ExpectNear(scene.agent->Destination(), me + glm::normalize(me - scene.TargetPosition()) * 2.0f, c.name);
        } else {
            ExpectNear(scene.agent->Destination(), start, c.name);
        }
        // The grenade case reloads too, so in this table speed and aiming follow the reloading
        // flag alone, whichever destination was chosen.
        EXPECT_EQ(scene.Boosted(), c.reloading) << c.name << ": speed " << scene.agent->Speed();
        EXPECT_EQ(scene.steering->AimingToTarget(), !c.reloading) << c.name;
    }
}

TEST(TeamDeathMatchSetDestinationTargetTest, WithTheLongestEscapeAtZeroOrBelowAHitStartsNoEscape) {
    struct Case {
        std::string name;
        float minSeconds;
        float maxSeconds;
        bool escapes;
    };
    const std::vector<Case> cases{
        {"a positive range", 1.0f, 2.0f, true},
        {"zero to zero", 0.0f, 0.0f, false},
        {"the longest below zero", -2.0f, -1.0f, false},
        // Only the longest counts: a draw between -1 and 0 is never above 0 either.
        {"the shortest below zero, the longest zero", -1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SteeringScene scene;
        scene.steering->SetConfigValues(c.minSeconds, c.maxSeconds, SteeringScene::MIN_BOOST, SteeringScene::MAX_BOOST,
                                        SteeringScene::EXPLOSION_MULTIPLIER);
        // The hit comes before steering is enabled, and the escape time is already set by then, so
        // it can be checked without a frame.
        scene.HitByAttacker();
        EXPECT_EQ(scene.steering->SecondsToEscapeFromDamage() > 0.0f, c.escapes) << c.name;
        scene.steering->SetDestinationEnabled(true);
        scene.world.StepFrames(1);
        // Escaping, it circles the attacker; otherwise it goes on toward its target.
        EXPECT_EQ(glm::distance(scene.agent->Destination(), scene.TargetPosition()) < 1e-3f, !c.escapes) << c.name;
    }
}

TEST(TeamDeathMatchSetDestinationTargetTest, AGrenadeOutOfReachStaysListedUntilItIsGoneOrSteeringGoesOff) {
    SteeringScene scene;
    scene.steering->SetDestinationEnabled(true);
    // Reach is explosion radius 2 x 1.5 = 3.
    std::shared_ptr<Tests::StillGrenade> far = scene.Grenade(scene.Position() + glm::vec3(-6.0f, 0.0f, 0.0f));
    // Both grenades lie 6 units off, on opposite sides and twice the reach away, so neither may
    // bend the path to the target.
    std::shared_ptr<Tests::StillGrenade> later = scene.Grenade(scene.Position() + glm::vec3(6.0f, 0.0f, 0.0f));
    scene.world.StepFrames(5);
    EXPECT_EQ(scene.steering->ActiveGrenadeCount(), 2u);
    ExpectNear(scene.agent->Destination(), scene.TargetPosition(), "out of reach");
    EXPECT_TRUE(scene.AtLevelSpeeds());

    // One of the two is gone, and a single frame is enough for the count to fall from 2 to 1.
    far->Explode();
    scene.world.StepFrames(1);
    EXPECT_EQ(scene.steering->ActiveGrenadeCount(), 1u);

    // Switching steering off empties the list at once, without a frame, while the grenade itself
    // lives on.
    scene.steering->SetDestinationEnabled(false);
    EXPECT_EQ(scene.steering->ActiveGrenadeCount(), 0u);
    EXPECT_TRUE(later->Alive());
}

}  // namespace
}  // namespace GRVN::Game::GameModes::TeamDeathMatch::Bots
