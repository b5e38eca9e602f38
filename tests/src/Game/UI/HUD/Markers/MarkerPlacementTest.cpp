#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "Game/UI/HUD/Markers/MarkerPlacement.h"
#include "src/Support/GlmPrinters.h"

namespace {

using GRVN::Game::UI::HUD::Markers::MarkerPlacement;

// A 1000x2000 HUD and a 100x100 marker: the inset rect reaches 450 to each side and 950 up and
// down from the pivot.
TEST(MarkerPlacementTest, PinsOnlyWhatLiesOutsideTheInsetRect) {
    const glm::vec2 hud(1000.0f, 2000.0f);
    const glm::vec2 marker(100.0f);
    struct Case {
        glm::vec2 point;
        bool visible;
        glm::vec2 position;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, false, {0.0f, 0.0f}},
        {{200.0f, -300.0f}, false, {200.0f, -300.0f}},
        // On the inset border itself: still inside.
        {{450.0f, 0.0f}, false, {450.0f, 0.0f}},
        {{0.0f, -950.0f}, false, {0.0f, -950.0f}},
        {{451.0f, 0.0f}, true, {450.0f, 0.0f}},
        {{900.0f, 950.0f}, true, {450.0f, 475.0f}},
        // The farther-out axis decides where it is pinned.
        {{-450.0f, 3800.0f}, true, {-112.5f, 950.0f}},
    };
    for (const Case& c : cases) {
        const MarkerPlacement placement = MarkerPlacement::Place(c.point, hud, marker);
        EXPECT_EQ(placement.visible, c.visible) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(placement.position.x, c.position.x, 1e-3f) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(placement.position.y, c.position.y, 1e-3f) << c.point.x << "," << c.point.y;
    }
}

TEST(MarkerPlacementTest, AMarkerAsLargeAsTheHudSitsAtThePivotWithoutDividingByZero) {
    const glm::vec2 hud(1000.0f, 2000.0f);
    for (const glm::vec2 marker : {glm::vec2(1000.0f, 100.0f), glm::vec2(1200.0f, 2000.0f)}) {
        const MarkerPlacement off = MarkerPlacement::Place(glm::vec2(10.0f, 20.0f), hud, marker);
        EXPECT_TRUE(off.visible);
        EXPECT_FALSE(std::isnan(off.position.x) || std::isnan(off.position.y));
        EXPECT_EQ(off.position, glm::vec2(0.0f));
        const MarkerPlacement centred = MarkerPlacement::Place(glm::vec2(0.0f), hud, marker);
        EXPECT_FALSE(centred.visible);
        EXPECT_EQ(centred.position, glm::vec2(0.0f));
    }
    // Room on y only: a target straight above is still pinned to the top border.
    const MarkerPlacement above = MarkerPlacement::Place(glm::vec2(0.0f, 1900.0f), hud, glm::vec2(1000.0f, 100.0f));
    EXPECT_TRUE(above.visible);
    EXPECT_EQ(above.position, glm::vec2(0.0f, 950.0f));
}

TEST(MarkerPlacementTest, PointsBehindTheCameraAreMirroredThroughTheScreenCentre) {
    const glm::vec2 screen(1080.0f, 1920.0f);
    EXPECT_EQ(MarkerPlacement::ScreenPointOf(glm::vec3(100.0f, 300.0f, 5.0f), screen), glm::vec2(100.0f, 300.0f));
    EXPECT_EQ(MarkerPlacement::ScreenPointOf(glm::vec3(100.0f, 300.0f, 0.0f), screen), glm::vec2(100.0f, 300.0f));
    EXPECT_EQ(MarkerPlacement::ScreenPointOf(glm::vec3(100.0f, 300.0f, -5.0f), screen), glm::vec2(980.0f, 1620.0f));
}

}  // namespace
