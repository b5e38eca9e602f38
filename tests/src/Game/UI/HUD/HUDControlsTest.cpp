#include <gtest/gtest.h>

#include <vector>

#include "Game/UI/HUD/AutoShootHUD.h"
#include "Game/UI/HUD/DamageHUD.h"
#include "Game/UI/HUD/MovementJoystick.h"
#include "Game/UI/HUD/QuorvelAimingJoystick.h"
#include "Game/UI/HUD/StormglintAimingJoystick.h"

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
    stick.Drag(glm::vec2(1e-6f, 0.0f));
    EXPECT_EQ(stick.GetAimingDirection(), glm::vec2(0.0f));
    EXPECT_TRUE(stick.IsQuorvelFireMode());
}

TEST(StormglintAimingJoystickTest, AimModifierFollowsItsCurveClampedAtTheEnds) {
    StormglintAimingJoystick stick;
    stick.PointerDown(glm::vec2(0.5f, 0.1f));
    stick.Drag(glm::vec2(0.3f, 0.5f));
    EXPECT_EQ(stick.GetAimingModifier(), 1.0f) << "fewer than two points";
    stick.SetAimModifierPoints({{0.0f, 1.0f}, {1.0f, 0.5f}});
    const std::vector<std::pair<float, float>> cases = {{-0.5f, 1.0f}, {0.5f, 0.75f}, {2.0f, 0.5f}};
    for (const auto& [y, modifier] : cases) {
        stick.Drag(glm::vec2(0.0f, y));
        EXPECT_FLOAT_EQ(stick.GetAimingModifier(), modifier) << y;
    }
}

TEST(StormglintAimingJoystickTest, VerticalThresholdsAndDeltaOnlyWhileTouched) {
    StormglintAimingJoystick stick;
    stick.PointerDown(glm::vec2(0.5f, 0.1f));
    stick.Drag(glm::vec2(0.4f, 0.22f));
    EXPECT_FALSE(stick.IsAnyVerticalThresholdReached());
    stick.Drag(glm::vec2(0.4f, 0.23f));
    EXPECT_TRUE(stick.IsAnyVerticalThresholdReached());
    stick.PointerUp();
    EXPECT_EQ(stick.NormalizedDelta(), glm::vec2(0.0f));
    EXPECT_FALSE(stick.HasSignificantDelta());

    stick.PointerDown(glm::vec2(0.5f, 0.6f));
    EXPECT_TRUE(stick.IsAnyVerticalThresholdReached()) << "a touch high on the screen";
}

TEST(StormglintAimingJoystickTest, DisabledFireHintIsHiddenAtOnceAndNotShownOnTheNextTouch) {
    StormglintAimingJoystick stick;
    stick.PointerDown(glm::vec2(0.5f));
    EXPECT_TRUE(stick.IsFireHintShown());
    stick.EnableFireHint(false);
    EXPECT_FALSE(stick.IsFireHintShown());
    stick.PointerUp();
    stick.PointerDown(glm::vec2(0.5f));
    EXPECT_FALSE(stick.IsFireHintShown());
}

TEST(MovementJoystickTest, DirectionIsClampedToTheRimAndReturnsToZero) {
    MovementJoystick stick;
    stick.PointerDown();
    stick.Drag(glm::vec2(3.0f, 4.0f));
    EXPECT_FLOAT_EQ(glm::length(stick.Direction()), 1.0f);
    stick.SetVisible(false);
    EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
}

TEST(AutoShootHUDTest, PressSwitchesBetweenTheTwoStatesFromTheSettingsDefault) {
    AutoShootHUD toggle;
    std::vector<AutoShootState> raised;
    toggle.AutoShootChanged().Add([&raised](AutoShootState state) { raised.push_back(state); });
    toggle.Setup(true, true);
    EXPECT_EQ(toggle.AutoShootState(), AutoShootState::OnlyAutoShoot);
    toggle.Press();
    toggle.Press();
    EXPECT_EQ(raised, (std::vector<AutoShootState>{AutoShootState::OnlyManualShoot, AutoShootState::OnlyAutoShoot}));

    toggle.Setup(false, false);
    toggle.Press();
    EXPECT_EQ(toggle.AutoShootState(), AutoShootState::OnlyManualShoot) << "a button not enabled takes no press";
}

TEST(DamageHUDTest, SideIsWhereTheShotCameFromRelativeToTheFacing) {
    struct Case {
        glm::vec3 shot;
        glm::vec3 forward;
        DamageSide side;
    };
    // A shot travelling along -z came from +z.
    const std::vector<Case> cases = {
        {{0, 0, -1}, {0, 0, 1}, DamageSide::Front}, {{0, 0, 1}, {0, 0, 1}, DamageSide::Back},
        {{-1, 0, 0}, {0, 0, 1}, DamageSide::Right}, {{1, 0, 0}, {0, 0, 1}, DamageSide::Left},
        {{-1, 0, 0}, {1, 0, 0}, DamageSide::Front}, {{0, -1, 0}, {0, 0, 1}, DamageSide::Front},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DamageHUD::SideOf(c.shot, c.forward), c.side) << c.shot.x << "," << c.shot.z;
    }
}

}  // namespace
