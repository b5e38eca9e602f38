/*
 * Drives the sticks directly, without a scene or frames, by calling the pointer methods in the
 * order a finger would cause them, and checks the scheduled actions and directions that result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/UI/HUD/MovementJoystick.h"
#include "Game/UI/HUD/QuorvelAimingJoystick.h"

namespace {

using namespace GRVN::Game::UI::HUD;

TEST(QuorvelAimingJoystickTest, ReleaseSchedulesAPressForATapAndAFireForAnAimedDragStillBeyondTheThreshold) {
    struct Case {
        const char* name;
        glm::vec2 delta;
        bool aimed;
        bool pressed;
        bool fire;
    };
    const std::vector<Case> cases = {
        {"tap", glm::vec2(0.0f), false, true, false},
        {"drag never aimed", glm::vec2(0.5f, 0.0f), false, true, false},
        {"aimed drag released beyond", glm::vec2(0.5f, 0.0f), true, false, true},
        {"aimed drag released back inside", glm::vec2(0.02f, 0.0f), true, false, false},
    };
    for (const Case& c : cases) {
        QuorvelAimingJoystick stick;
        stick.PointerDown();
        // Every case first goes out to 0.5, so the last drag decides whether the finger ends
        // beyond the threshold or back inside it. Aiming has to be triggered between the two
        // drags.
        stick.Drag(glm::vec2(0.5f, 0.0f));
        if (c.aimed) {
            stick.TriggerAiming();
        }
        stick.Drag(c.delta);
        stick.PointerUp();
        EXPECT_EQ(stick.HasScheduledButtonPressed(), c.pressed) << c.name;
        EXPECT_EQ(stick.HasScheduledFire(), c.fire) << c.name;
        EXPECT_FALSE(stick.HasSignificantDelta()) << c.name;
    }
}

TEST(QuorvelAimingJoystickTest, AimingDirectionIsAUnitVectorOrZero) {
    QuorvelAimingJoystick stick;
    stick.PointerDown();
    stick.Drag(glm::vec2(0.0f, 0.2f));
    EXPECT_EQ(stick.GetAimingDirection(), glm::vec2(0.0f, 1.0f));
    // A drag this short counts as no direction, so the result is zero and not a unit vector made
    // from noise.
    stick.Drag(glm::vec2(1e-6f, 0.0f));
    EXPECT_EQ(stick.GetAimingDirection(), glm::vec2(0.0f));
    EXPECT_TRUE(stick.IsQuorvelFireMode());
}

TEST(MovementJoystickTest, DirectionIsClampedToTheRimAndReturnsToZero) {
    MovementJoystick stick;
    stick.PointerDown();
    stick.Drag(glm::vec2(3.0f, 4.0f));
    EXPECT_FLOAT_EQ(glm::length(stick.Direction()), 1.0f);
    // Hiding the stick resets it even though no PointerUp came.
    stick.SetVisible(false);
    EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
}

}  // namespace
