/*
 * Checks how a screen's resolution, safe area and orientation depend on each other: setting a
 * resolution resets the other two, so a custom safe area or orientation has to be set after it.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"

namespace {

using engine::math::Rect;
using engine::platform::Screen;
using engine::platform::ScreenOrientation;

TEST(ScreenTest, ANewResolutionIsAllSafeUntilASafeAreaIsSet) {
    Screen screen;
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::Portrait);

    // A desktop window is all safe area, whatever its size.
    screen.SetResolution(1280, 720);
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::LandscapeLeft);

    screen.SetSafeArea({44, 21, 1192, 699});
    screen.SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(screen.SafeArea(), (Rect{44, 21, 1192, 699}));
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::LandscapeRight);

    // A square is not wider than it is high, so it counts as portrait; the earlier inset and
    // LandscapeRight are both dropped.
    screen.SetResolution(720, 720);
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 720, 720}));
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::Portrait);
}

}  // namespace
