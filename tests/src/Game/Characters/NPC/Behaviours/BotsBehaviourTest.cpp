/*
 * Checks two static helpers of BotsBehaviour as plain functions, with no scene or world around
 * them. One test turns a rotation toward a target and reads the heading back as a signed yaw; the
 * other asks whether a bot's navigation destination has to be replaced. Both walk a table of named
 * cases, so a failure prints the case it came from.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Game/Characters/NPC/Behaviours/BotsBehaviour.h"
#include "engine/math/MathUtils.h"

namespace GRVN::Game::Characters::NPC::Behaviours {
namespace {

// Heading in degrees from world forward (+z) about the up axis, positive toward +x. The forward
// vector is flattened first, so a tilt would not show in the result; the test checks for tilt on
// its own.
float YawOf(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    return engine::math::SignedAngle(glm::vec3(0, 0, 1), glm::vec3(forward.x, 0.0f, forward.z), glm::vec3(0, 1, 0));
}

TEST(BotsBehaviourTest, TurningTowardATargetOnTheGroundPlaneAtTheAngularSpeed) {
    struct Case {
        std::string name;
        glm::vec3 target;
        float startYaw;
        float angularSpeed;
        float deltaTime;
        float expectedYaw;
    };
    // At 90 degrees per second for 0.5 s the step is 45, half of the way to +x. At 1000 for 1 s
    // the step is cut at the 90 that remain. Straight above there is no ground direction to face,
    // so a start at 30 goes back to 0.
    const std::vector<Case> cases{
        {"a target to the right turns clockwise by speed x time", {10, 0, 0}, 0.0f, 90.0f, 0.5f, 45.0f},
        {"a target to the left turns the other way", {-10, 0, 0}, 0.0f, 90.0f, 0.5f, -45.0f},
        {"the goal is reached, never passed", {10, 0, 0}, 0.0f, 1000.0f, 1.0f, 90.0f},
        {"a target high above still turns only about the up axis", {10, 50, 0}, 0.0f, 1000.0f, 1.0f, 90.0f},
        {"already facing it stays", {0, 0, 10}, 0.0f, 90.0f, 0.5f, 0.0f},
        {"a target straight above faces world forward", {0, 10, 0}, 30.0f, 1000.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const glm::quat turned = BotsBehaviour::RotateTowardsTarget(
            glm::vec3(0.0f), c.target, engine::math::YawRotation(c.startYaw), c.angularSpeed, c.deltaTime);
        EXPECT_NEAR(YawOf(turned), c.expectedYaw, 0.05f) << c.name;
        // Never tilted.
        EXPECT_NEAR((turned * glm::vec3(0, 0, 1)).y, 0.0f, 1e-5f) << c.name;
    }
}

TEST(BotsBehaviourTest, TheApproachKeepsTheDestinationUnlessTheTargetMovedAwayOrItIsReached) {
    struct Case {
        std::string name;
        glm::vec3 me;
        glm::vec3 target;
        glm::vec3 destination;
        // False means an empty result: the bot keeps the destination it has.
        bool expectTarget;
    };
    // Shooting distance 10: the destination is renewed beyond 5 from the target.
    const std::vector<Case> cases{
        {"target near the destination, bot far from it", {0, 0, 0}, {20, 0, 0}, {18, 0, 0}, false},
        {"target moved more than half the distance away", {0, 0, 0}, {20, 0, 0}, {14, 0, 0}, true},
        {"exactly half the distance keeps it", {0, 0, 0}, {20, 0, 0}, {15, 0, 0}, false},
        {"the bot stands at its destination", {18, 0, 0}, {20, 0, 0}, {18.2f, 0, 0}, true},
    };
    for (const Case& c : cases) {
        // The first three destinations lie 2, 6 and 5 from the target, and only 6 is beyond the
        // limit. The last lies 1.8 from it, which alone would keep it, but the bot is 0.2 away and
        // so counts as arrived.
        const std::optional<glm::vec3> destination =
            BotsBehaviour::GetNavigationDestination(c.me, c.target, c.destination, 10.0f);
        EXPECT_EQ(destination.has_value(), c.expectTarget) << c.name;
        if (destination) {
            EXPECT_EQ(*destination, c.target) << c.name;
        }
    }
}

}  // namespace
}  // namespace GRVN::Game::Characters::NPC::Behaviours
