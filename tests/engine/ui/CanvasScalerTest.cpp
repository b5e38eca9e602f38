/*
 * Checks how a canvas scale is derived from the screen and a reference resolution, first through
 * the static ScaleFor with plain numbers, then through a live CanvasScaler that writes the result
 * to the Canvas beside it. The live scaler needs a screen, handed over by Construct; after that it
 * updates the canvas as frames run, for as long as it is enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using engine::ui::CanvasScaleMode;
using engine::ui::CanvasScaler;
using engine::ui::CanvasScreenMatch;

TEST(CanvasScalerTest, ScaleForMatchesWidthHeightOrBoth) {
    struct Case {
        const char* name;
        CanvasScreenMatch match;
        // 0 follows the width and 1 the height, with values outside that range held to it. Expand
        // and Shrink do not use it.
        float matchWidthOrHeight;
        glm::vec2 screen;
        float scale;
    };
    // Reference 1080 x 1920 (a portrait phone).
    const std::vector<Case> cases = {
        {"the reference screen", CanvasScreenMatch::MatchWidthOrHeight, 0.5f, {1080.0f, 1920.0f}, 1.0f},
        {"width", CanvasScreenMatch::MatchWidthOrHeight, 0.0f, {1280.0f, 720.0f}, 1280.0f / 1080.0f},
        {"height", CanvasScreenMatch::MatchWidthOrHeight, 1.0f, {1280.0f, 720.0f}, 0.375f},
        {"halfway is the geometric mean", CanvasScreenMatch::MatchWidthOrHeight, 0.5f, {2160.0f, 960.0f}, 1.0f},
        {"a quarter leans to width", CanvasScreenMatch::MatchWidthOrHeight, 0.25f, {2160.0f, 960.0f}, 1.41421356f},
        {"below 0 is width", CanvasScreenMatch::MatchWidthOrHeight, -3.0f, {1280.0f, 720.0f}, 1280.0f / 1080.0f},
        {"above 1 is height", CanvasScreenMatch::MatchWidthOrHeight, 7.0f, {1280.0f, 720.0f}, 0.375f},
        {"the same shape scales alike", CanvasScreenMatch::MatchWidthOrHeight, 0.3f, {540.0f, 960.0f}, 0.5f},
        {"expand takes the smaller ratio", CanvasScreenMatch::Expand, 0.0f, {1280.0f, 720.0f}, 0.375f},
        {"expand on a tall phone", CanvasScreenMatch::Expand, 0.0f, {1080.0f, 2400.0f}, 1.0f},
        {"shrink takes the larger ratio", CanvasScreenMatch::Shrink, 0.0f, {1280.0f, 720.0f}, 1280.0f / 1080.0f},
        {"a screen of no area", CanvasScreenMatch::MatchWidthOrHeight, 0.5f, {0.0f, 720.0f}, 1.0f},
    };
    // The ratios are screen over reference. For 2160 x 960 they are 2 for width and 0.5 for
    // height. The match blends them as powers: halfway is 2^0.5 * 0.5^0.5 = 1, and a quarter is
    // 2^0.75 * 0.5^0.25 = 1.414. A plain average would give 1.25 halfway. A screen with a zero
    // side falls back to a scale of 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasScaler::Settings settings;
        settings.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
        settings.referenceResolution = {1080.0f, 1920.0f};
        settings.screenMatch = c.match;
        settings.matchWidthOrHeight = c.matchWidthOrHeight;
        EXPECT_NEAR(CanvasScaler::ScaleFor(settings, c.screen), c.scale, 1e-5f);
    }
    // The scale mode is left at its default, which returns the stored factor whatever the screen
    // size.
    CanvasScaler::Settings constant;
    constant.scaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(CanvasScaler::ScaleFor(constant, {1280.0f, 720.0f}), 2.0f);
}

// The scaler keeps its canvas's scale in step with the screen, so the canvas always covers the
// reference resolution's shape in canvas units.
TEST(CanvasScalerTest, FollowsTheScreenFromFrameToFrame) {
    engine::testing::World world;
    // Shared with the scaler later on, so changing the resolution here is what the scaler sees.
    auto screen = std::make_shared<engine::platform::Screen>();
    auto object = world.CreateGameObject("Canvas");
    auto canvas = object->AddComponent<engine::ui::Canvas>();
    auto scaler = object->AddComponent<CanvasScaler>();
    CanvasScaler::Settings settings;
    settings.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    settings.referenceResolution = {1080.0f, 1920.0f};
    settings.screenMatch = CanvasScreenMatch::Expand;
    scaler->SetSettings(settings);
    screen->SetResolution(1280, 720);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f) << "no screen yet: the stored factor stays";
    // Expand takes the smaller of 1280 / 1080 and 720 / 1920, which is 0.375.
    EXPECT_FLOAT_EQ(canvas->RootPlacement(*screen)->scale.x, 0.375f) << "but placing it on a screen scales it";

    // Construct applies the scale at once, without waiting for a frame. The height in canvas units
    // is then 720 / 0.375 = 1920, the reference height.
    scaler->Construct(screen);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.375f);
    EXPECT_FLOAT_EQ(canvas->Size(*screen).y, 1920.0f);

    screen->SetResolution(2160, 3840);
    // A later resolution change is picked up by running a frame. Both ratios are now 2.
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);

    scaler->SetEnabled(false);
    // An enabled scaler would set 1 for this screen, so a factor still at 2 shows that it did not
    // run.
    screen->SetResolution(1080, 1920);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f) << "a disabled scaler leaves the canvas alone";
}

}  // namespace
