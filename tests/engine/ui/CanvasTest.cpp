/*
 * Checks a canvas's size: the screen divided by the scale factor or, in world space, the size of
 * its RectTransform.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace {

using engine::ui::RectTransform;

TEST(CanvasTest, SizeIsTheScreenInCanvasUnitsOrTheWorldRect) {
    uitest::UiTestScene ui;
    auto canvas = ui.MakeCanvas("Canvas", 0, 2.0f);
    EXPECT_EQ(canvas->Size(ui.screen), glm::vec2(540, 960));
    ui.screen.SetResolution(1920, 1080);
    // Dividing by 0.5 doubles 1920 x 1080.
    canvas->SetScaleFactor(0.5f);
    EXPECT_EQ(canvas->Size(ui.screen), glm::vec2(3840, 2160));

    canvas->SetRenderMode(engine::ui::CanvasRenderMode::WorldSpace);
    // Without a RectTransform a world-space canvas has no size.
    EXPECT_EQ(canvas->Size(ui.screen), glm::vec2(0, 0));
    auto rect = canvas->GetGameObject().AddComponent<RectTransform>();
    rect->SetSizeDelta({4, 3});
    EXPECT_EQ(canvas->Size(ui.screen), glm::vec2(4, 3));
}

}  // namespace
