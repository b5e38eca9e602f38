#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Game/UI/HUD/Joysticks/QuorvelAimingJoystickView.h"
#include "Game/UI/HUD/Joysticks/StormglintAimingJoystickView.h"
#include "Game/UI/HUD/QuorvelAimingJoystick.h"
#include "Game/UI/HUD/StormglintAimingJoystick.h"
#include "HudUiScene.h"

namespace {

using namespace GRVN::Game::UI::HUD;
using Testing::HudUiScene;

// Both sticks: 400 x 400 from the screen's corner, the ring 200 wide, resting at (-100, 100)
// from the stick's lower-right corner.
constexpr glm::vec2 STICK_SIZE{400.0f, 400.0f};
constexpr glm::vec2 RING_SIZE{200.0f, 200.0f};
constexpr glm::vec2 RING_REST{-100.0f, 100.0f};

class QuorvelStickTest : public ::testing::Test {
protected:
    QuorvelStickTest() {
        parts = ui.MakeStick("Aim", glm::vec2(0.0f), STICK_SIZE, RING_SIZE, RING_REST);
        auto view = parts.object->AddComponent<QuorvelAimingJoystickView>();
        view->SetGraphics(parts.ring, parts.knob);
        view->SetStick(stick);
        ui.Frames(1);
    }

    HudUiScene ui;
    HudUiScene::Stick parts;
    std::shared_ptr<QuorvelAimingJoystick> stick = std::make_shared<QuorvelAimingJoystick>();
};

TEST_F(QuorvelStickTest, ATouchThatNeverAimedIsATapWhateverItsSmallMoves) {
    ui.Press({100, 100});
    // The ring jumps under the finger: (start.x - stick width, start.y).
    EXPECT_EQ(parts.ring->AnchoredPosition(), glm::vec2(-300, 100));
    ui.Drag({108, 100});
    EXPECT_FALSE(stick->HasSignificantDelta()) << "0.02 of the stick is below 0.03";
    ui.Drag({300, 100});
    EXPECT_TRUE(stick->HasSignificantDelta());
    ui.Release();
    EXPECT_TRUE(stick->HasScheduledButtonPressed()) << "nothing called TriggerAiming";
    EXPECT_FALSE(stick->HasScheduledFire());
    EXPECT_EQ(parts.ring->AnchoredPosition(), RING_REST);
    EXPECT_EQ(parts.knob->AnchoredPosition(), glm::vec2(0.0f));
}

TEST_F(QuorvelStickTest, AnAimReleasedBeyondTheThresholdFiresAndOneBackAtTheCentreDoesNot) {
    ui.Press({100, 100});
    ui.Drag({300, 100});
    EXPECT_EQ(stick->GetAimingDirection(), glm::vec2(1, 0));
    // The knob follows the finger, held within the ring's radius.
    EXPECT_EQ(parts.knob->AnchoredPosition(), glm::vec2(100, 0));
    stick->TriggerAiming();
    ui.Release();
    EXPECT_TRUE(stick->HasScheduledFire());
    EXPECT_FALSE(stick->HasScheduledButtonPressed());
    EXPECT_EQ(stick->GetAimingDirection(), glm::vec2(0.0f));
    stick->ResetScheduledFire();

    ui.Press({100, 100});
    ui.Drag({300, 300});
    stick->TriggerAiming();
    ui.Drag({104, 100});
    ui.Release();
    EXPECT_FALSE(stick->HasScheduledFire()) << "returned to the centre";
    EXPECT_FALSE(stick->HasScheduledButtonPressed());
}

TEST_F(QuorvelStickTest, AHiddenStickLetsTouchesThroughAndADragAtTheThresholdIsNotSignificant) {
    stick->SetVisible(false);
    ui.Frames(1);
    EXPECT_EQ(ui.router.Raycast({100, 100}), nullptr);
    ui.Press({100, 100});
    ui.Release();
    EXPECT_FALSE(stick->HasScheduledButtonPressed());

    stick->SetVisible(true);
    stick->SetDeltaThreshold(0.5f);
    ui.Frames(1);
    ui.Press({100, 100});
    ui.Drag({300, 100});
    EXPECT_FALSE(stick->HasSignificantDelta()) << "exactly 0.5: strictly greater is needed";
    ui.Drag({301, 100});
    EXPECT_TRUE(stick->HasSignificantDelta());
}

TEST(StormglintStickTest, ATouchHighOnTheStickFiresOnTheFirstSignificantDragAndTheHintFollowsTheTouch) {
    HudUiScene ui;
    auto parts = ui.MakeStick("Aim", glm::vec2(0.0f), STICK_SIZE, RING_SIZE, RING_REST);
    auto hint = ui.GetScene().CreateGameObject("FireHint", &parts.object->GetTransform());
    auto stick = std::make_shared<StormglintAimingJoystick>();
    auto view = parts.object->AddComponent<StormglintAimingJoystickView>();
    view->SetGraphics(parts.ring, parts.knob);
    view->SetStick(stick);
    view->SetHints(hint, {});
    ui.Frames(1);
    EXPECT_FALSE(hint->ActiveSelf());

    ui.Press({100, 300});
    EXPECT_EQ(stick->NormalizedPosition(), glm::vec2(0.25f, 0.75f));
    EXPECT_TRUE(stick->IsAnyVerticalThresholdReached());
    EXPECT_FALSE(stick->HasSignificantDelta());
    EXPECT_TRUE(hint->ActiveSelf());
    ui.Drag({104, 300});
    EXPECT_TRUE(stick->HasSignificantDelta());
    EXPECT_TRUE(stick->IsAnyVerticalThresholdReached()) << "no upward drag needed";
    // Far upward the knob has no limit; the ring's centre is at the press point.
    ui.Drag({104, 900});
    EXPECT_EQ(parts.knob->AnchoredPosition(), glm::vec2(4, 600));
    ui.Release();
    EXPECT_EQ(stick->NormalizedDelta(), glm::vec2(0.0f));
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_EQ(parts.knob->AnchoredPosition(), glm::vec2(0.0f));

    stick->EnableFireHint(false);
    ui.Press({100, 100});
    EXPECT_FALSE(hint->ActiveSelf()) << "a disabled hint stays hidden";
    EXPECT_FALSE(stick->IsAnyVerticalThresholdReached()) << "low on the stick, not yet dragged up";
}

TEST(StormglintStickTest, TheKnobStaysInTheRingSidewaysAndBelowButNotAbove) {
    struct Case {
        glm::vec2 point;
        glm::vec2 knob;
    };
    const std::vector<Case> cases = {
        {{50, -50}, {50, -50}}, {{150, 300}, {100, 300}},
        {{0, -150}, {0, -100}}, {{80, -80}, {70.7107f, -70.7107f}},
        {{-150, 0}, {-100, 0}}, {{-150, -10}, {-99.504f, -9.9504f}},
    };
    for (const Case& c : cases) {
        const glm::vec2 knob = StormglintAimingJoystickView::KnobPosition(c.point, 200.0f);
        EXPECT_NEAR(knob.x, c.knob.x, 1e-3f) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(knob.y, c.knob.y, 1e-3f) << c.point.x << "," << c.point.y;
    }
}

TEST(StormglintStickTest, TheRingsDeltaReachesTheStickOneDragLateAndStaysAfterTheRelease) {
    StormglintAimingJoystick stick;
    stick.PointerDown(glm::vec2(0.5f, 0.1f));
    stick.Drag(glm::vec2(0.0f, 0.3f), glm::vec2(0.0f, 0.3f));
    EXPECT_EQ(stick.NormalizedBgDelta(), glm::vec2(0.0f));
    EXPECT_FALSE(stick.IsAnyVerticalThresholdReached());
    stick.Drag(glm::vec2(0.0f, 0.3f), glm::vec2(0.0f, 0.3f));
    EXPECT_TRUE(stick.IsAnyVerticalThresholdReached());
    stick.PointerUp();
    EXPECT_FALSE(stick.HasSignificantDelta());
    EXPECT_EQ(stick.NormalizedBgDelta(), glm::vec2(0.0f, 0.3f));
    stick.PointerDown(glm::vec2(0.5f, 0.1f));
    EXPECT_EQ(stick.NormalizedBgDelta(), glm::vec2(0.0f));
}

// The modifier at a ring delta y: the second drag of a touch hands the first drag's ring delta on.
float ModifierAt(const std::vector<StormglintAimingJoystick::AimingModifier>& points, float y) {
    StormglintAimingJoystick stick;
    stick.SetAimingModifierPoints(points);
    stick.PointerDown(glm::vec2(0.5f));
    stick.Drag(glm::vec2(0.0f), glm::vec2(0.0f, y));
    stick.Drag(glm::vec2(0.0f), glm::vec2(0.0f, y));
    return stick.GetAimingModifier();
}

TEST(StormglintStickTest, AimingModifierCurve) {
    using Points = std::vector<StormglintAimingJoystick::AimingModifier>;
    // Given out of order: the stick sorts them by distance.
    const Points curve{{1.0f, 0.5f}, {0.0f, 1.0f}, {0.5f, 2.0f}};
    const Points steps{{0.0f, 1.0f}, {0.5f, 2.0f}, {0.5f, 4.0f}, {1.0f, 0.0f}};
    const Points flat{{0.5f, 3.0f}, {0.5f, 5.0f}};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Points points;
        float y;
        float modifier;
    };
    const std::vector<Case> cases = {
        {"no points", {}, 0.3f, 1.0f},
        {"one point", {{0.0f, 3.0f}}, 0.3f, 1.0f},
        {"below the first", curve, -0.5f, 1.0f},
        {"at the first", curve, 0.0f, 1.0f},
        {"halfway to the second", curve, 0.25f, 1.5f},
        {"at the middle point", curve, 0.5f, 2.0f},
        {"halfway to the last", curve, 0.75f, 1.25f},
        {"above the last", curve, 3.0f, 0.5f},
        {"at a step: the pair that reaches it first", steps, 0.5f, 2.0f},
        {"past a step", steps, 0.75f, 2.0f},
        {"all at one distance, at it", flat, 0.5f, 3.0f},
        {"all at one distance, above", flat, 0.6f, 5.0f},
        {"a delta that compares with nothing", curve, nan, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ModifierAt(c.points, c.y), c.modifier) << c.name;
    }
}

}  // namespace
