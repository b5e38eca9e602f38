/*
 * Checks a bar that shows a loss or a gain with two images, one jumping to the new value while the
 * other catches up over time. SetProgress with false places the value directly, and with true
 * starts an animation that advances as the world is stepped. While it runs, Value reports the
 * moving amount and not the target. The last test needs no world, since FormatValue is called on
 * the class itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Characters/UI/ProgressBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using GRVN::Game::Characters::UI::ProgressBar;

// A bar at the default speed of 0.1 per second on 60 frames a second.
class ProgressBarTest : public ::testing::Test {
protected:
    // The images and the text are children of the bar's object and have to exist before the bar,
    // which receives them as it is added.
    ProgressBarTest() {
        auto object = world.CreateGameObject("bar");
        fill = world.ActiveScene().CreateGameObject("Fill", &object->GetTransform())->AddComponent<engine::ui::Image>();
        highlight = world.ActiveScene()
                        .CreateGameObject("Highlight", &object->GetTransform())
                        ->AddComponent<engine::ui::Image>();
        text = world.ActiveScene().CreateGameObject("Value", &object->GetTransform())->AddComponent<engine::ui::Text>();
        bar = object->AddComponent<ProgressBar>(fill, highlight, text);
    }

    engine::testing::World world;
    engine::Ref<engine::ui::Image> fill;
    engine::Ref<engine::ui::Image> highlight;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<ProgressBar> bar;
};

TEST_F(ProgressBarTest, ALossDropsTheFillAtOnceAndTheHighlightFollowsAtTheAnimationSpeed) {
    bar->SetProgress(0.8f, false);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.8f);
    EXPECT_FALSE(highlight->IsEnabled());

    bar->SetProgress(0.5f, true);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    EXPECT_TRUE(highlight->IsEnabled());
    // The fill already shows 0.5, but Value still gives 0.8, where the highlight starts its way
    // down.
    EXPECT_FLOAT_EQ(bar->Value(), 0.8f);
    world.StepFrames(1);
    EXPECT_NEAR(highlight->FillAmount(), 0.8f, 0.005f);

    // 1.5 s at 0.1 per second is 0.15, which takes the highlight from 0.8 to 0.65.
    world.StepSeconds(1.5);
    EXPECT_NEAR(highlight->FillAmount(), 0.65f, 0.005f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    EXPECT_TRUE(highlight->IsEnabled());

    // The whole loss of 0.3 needs 3 s; after about 3.1 s the animation is over, the highlight is
    // hidden and the target is cleared.
    world.StepSeconds(1.6);
    EXPECT_FALSE(highlight->IsEnabled());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    EXPECT_FALSE(bar->TargetValue().has_value());
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    EXPECT_EQ(text->GetText(), "50.00 %");
}

TEST_F(ProgressBarTest, AGainPutsTheHighlightAheadAndTheFillGrowsToIt) {
    bar->SetProgress(0.5f, false);
    bar->SetProgress(0.9f, true);
    EXPECT_FLOAT_EQ(highlight->FillAmount(), 0.9f);
    EXPECT_TRUE(highlight->IsEnabled());
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);

    world.StepSeconds(2.0);
    EXPECT_NEAR(fill->FillAmount(), 0.7f, 0.005f);
    EXPECT_NEAR(bar->Value(), 0.7f, 0.005f);
    EXPECT_TRUE(highlight->IsEnabled());

    // The gain of 0.4 needs 4 s, and 4.1 s have now been stepped.
    world.StepSeconds(2.1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.9f);
    EXPECT_FALSE(highlight->IsEnabled());
    EXPECT_EQ(text->GetText(), "90.00 %");
}

TEST_F(ProgressBarTest, ANewValueDuringAnAnimationContinuesFromTheValueShown) {
    bar->SetProgress(0.8f, false);
    bar->SetProgress(0.5f, true);
    world.StepSeconds(1.0);
    // After 1 s the loss has come down from 0.8 to about 0.7. The gain to 0.9 must go on from
    // there, reaching about 0.8 a second later, and not start from the abandoned target of 0.5.
    const float shown = bar->Value();
    EXPECT_NEAR(shown, 0.7f, 0.005f);

    bar->SetProgress(0.9f, true);
    EXPECT_FLOAT_EQ(highlight->FillAmount(), 0.9f);
    world.StepSeconds(1.0);
    EXPECT_NEAR(bar->Value(), shown + 0.1f, 0.005f);
    EXPECT_NEAR(fill->FillAmount(), shown + 0.1f, 0.005f);
}

TEST_F(ProgressBarTest, AnAnimationFollowsTheScaledFrameTime) {
    // At scale 0 a second of stepping moves nothing. At scale 2 the next second counts double, so
    // the value falls by 0.2 to 0.8.
    world.App().GetTime().SetTimeScale(0.0f);
    bar->SetProgress(1.0f, false);
    bar->SetProgress(0.0f, true);
    world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    world.App().GetTime().SetTimeScale(2.0f);
    world.StepSeconds(1.0);
    EXPECT_NEAR(bar->Value(), 0.8f, 0.005f);
}

TEST(ProgressBarFormatTest, ValueTextIsAPercentageWithTwoDecimalsAndABlankBeforeTheSign) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.03125 is exactly 3.125 percent, so the expected 3.13 fixes that a half is rounded up here
    // and not to the even digit. The last three cases show that values outside 0 to 1 are not
    // clamped and that thousands are separated by commas.
    const std::vector<Case> cases = {
        {0.5f, "50.00 %"},    {0.4567f, "45.67 %"},  {0.0f, "0.00 %"},
        {1.0f, "100.00 %"},   {0.001f, "0.10 %"},    {0.03125f, "3.13 %"},
        {-0.25f, "-25.00 %"}, {12.5f, "1,250.00 %"}, {12345.0f, "1,234,500.00 %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgressBar::FormatValue(c.value), c.text) << c.value;
    }
}

}  // namespace
