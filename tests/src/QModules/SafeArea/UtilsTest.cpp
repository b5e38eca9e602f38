/*
 * Checks the helper functions behind the safe-area layout: insets in pixels, the same insets in an
 * element's own units, generated names, clipping of a line to a rectangle and an element's
 * rectangle on the screen. The insets build on one another, from the screen alone to the screen
 * together with a canvas and the scales of an element. Tests that need a canvas build a small
 * hierarchy in a world of their own.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "QModules/SafeArea/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::math::Rect;
using engine::platform::Screen;
using QModules::SafeArea::SafeAreaOffsets;
using QModules::SafeArea::Utils;

void ExpectOffsets(const SafeAreaOffsets& actual, const SafeAreaOffsets& expected, const std::string& label) {
    EXPECT_TRUE(SafeAreaOffsets::Equals(actual, expected))
        << label << ": " << actual.ToString() << " expected " << expected.ToString();
}

// Left and bottom are the safe area's origin, while right and top are what remains of the
// resolution. In landscape, right is 1920 - 132 - 1656 = 132. For the oversized area, right would
// be 1080 - 1190 = -110 and is raised to 0, whereas left stays -10.
TEST(SafeAreaUtilsTest, PixelInsetsAreTheSafeRectsDistancesFromTheScreensEdges) {
    struct Case {
        std::string name;
        glm::ivec2 resolution;
        Rect safeArea;
        SafeAreaOffsets expected;
    };
    const std::vector<Case> cases = {
        {"no cut-outs", {1080, 1920}, {0, 0, 1080, 1920}, {0, 0, 0, 0}},
        {"notch and home bar", {1080, 1920}, {0, 102, 1080, 1700}, {0, 0, 102, 118}},
        {"landscape with side cut-outs", {1920, 1080}, {132, 63, 1656, 1017}, {132, 132, 63, 0}},
        // Right and top never go negative; left and bottom are the origin as reported.
        {"beyond the screen", {1080, 1920}, {-10, -20, 1200, 2000}, {-10, 0, -20, 0}},
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.SetResolution(c.resolution.x, c.resolution.y);
        screen.SetSafeArea(c.safeArea);
        ExpectOffsets(Utils::GetSafeAreaOffsets(screen), c.expected, c.name);
    }
}

// Pixel insets are multiplied by the element's accumulated scale and divided by the scale factor,
// x for left and right, y for bottom and top. For the scaled parent, left is 30 * 4 / 2 = 60 and
// bottom is 60 * 4 / 2 = 120.
TEST(SafeAreaUtilsTest, ScaledInsetsFollowTheElementsScaleOverTheCanvasesAndTheScaleFactor) {
    struct Case {
        std::string name;
        float scaleFactor;
        glm::vec3 panelScale;
        glm::vec3 elementScale;
        SafeAreaOffsets expected;
    };
    // Pixel insets of the screen below: left 30, right 50, bottom 60, top 60.
    const std::vector<Case> cases = {
        {"unscaled", 1.0f, glm::vec3(1), glm::vec3(1), {30, 50, 60, 60}},
        {"scale factor 2", 2.0f, glm::vec3(1), glm::vec3(1), {15, 25, 30, 30}},
        {"scaled element", 1.0f, glm::vec3(1), {2, 0.5f, 1}, {60, 100, 30, 30}},
        {"scaled parent", 2.0f, {4, 4, 1}, glm::vec3(1), {60, 100, 120, 120}},
        {"element scaled to nothing", 1.0f, glm::vec3(1), glm::vec3(0), {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::testing::World world;
        Screen screen;
        // The screen keeps its starting resolution of 1080 by 1920, from which right is 1080 -
        // 1030 = 50 and top is 1920 - 1860 = 60.
        screen.SetSafeArea({30, 60, 1000, 1800});
        auto canvasObject = world.CreateGameObject("Canvas");
        auto canvas = canvasObject->AddComponent<engine::ui::Canvas>();
        canvas->SetScaleFactor(c.scaleFactor);
        // The panel sits between canvas and element so that a scale set on a parent has to be
        // taken into account, not just the element's own.
        auto panel = world.ActiveScene().CreateGameObject("Panel", &canvasObject->GetTransform());
        panel->AddComponent<engine::ui::RectTransform>();
        panel->GetTransform().SetLocalScale(c.panelScale);
        auto element = world.ActiveScene().CreateGameObject("Element", &panel->GetTransform());
        element->AddComponent<engine::ui::RectTransform>();
        element->GetTransform().SetLocalScale(c.elementScale);
        ExpectOffsets(Utils::GetScaledSafeAreaOffsets(*canvas, element->GetTransform(), screen), c.expected, c.name);
    }
}

// The helper does not guard against a zero divisor; it returns offsets that fail IsValid. Callers
// have to check that before using the result for a layout.
TEST(SafeAreaUtilsTest, AZeroScaleFactorGivesInsetsThatAreNoNumbers) {
    engine::testing::World world;
    Screen screen;
    screen.SetSafeArea({30, 60, 1000, 1800});
    auto canvasObject = world.CreateGameObject("Canvas");
    auto canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    auto element = world.ActiveScene().CreateGameObject("Element", &canvasObject->GetTransform());
    element->AddComponent<engine::ui::RectTransform>();
    canvas->SetScaleFactor(0.0f);
    EXPECT_FALSE(Utils::GetScaledSafeAreaOffsets(*canvas, element->GetTransform(), screen).IsValid());

    // Under a world-space canvas the objects' world scales stand in for the screen scales.
    canvas->SetScaleFactor(1.0f);
    canvas->SetRenderMode(engine::ui::CanvasRenderMode::WorldSpace);
    // The element inherits the canvas's 0.01, so its scale over the canvas's is 0.01 / 0.01 = 1
    // and the pixel insets come out unchanged. Using the element's scale alone would shrink them a
    // hundredfold.
    canvasObject->GetTransform().SetLocalScale(glm::vec3(0.01f));
    ExpectOffsets(Utils::GetScaledSafeAreaOffsets(*canvas, element->GetTransform(), screen), {30, 50, 60, 60},
                  "world space");
}

// The space and the parentheses belong to the list of sides, so with no side set the prefix comes
// back without a trailing space.
TEST(SafeAreaUtilsTest, GeneratedNameListsTheSetSidesInOrder) {
    struct Case {
        std::string prefix;
        bool left, right, bottom, top;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"SafeArea", true, false, false, true, "SafeArea (left, top)"},
        {"SafeArea", false, false, false, false, "SafeArea"},
        {"SafeArea", true, true, true, true, "SafeArea (left, right, bottom, top)"},
        {"", false, false, true, false, " (bottom)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::GenerateName(c.prefix, c.left, c.right, c.bottom, c.top), c.expected);
    }
}

// The end points are passed by reference and moved onto the rectangle on a hit; on a miss they
// keep their values. Edges count as inside, and the direction of the line is kept, so a backwards
// line stays backwards.
TEST(SafeAreaUtilsTest, LineCollisionClipsToTheRectOrLeavesTheSegmentAlone) {
    struct Case {
        std::string name;
        glm::vec2 a, b;
        bool hit;
        glm::vec2 clippedA, clippedB;
    };
    const Rect rect{0, 0, 10, 10};
    const std::vector<Case> cases = {
        {"wholly outside", {-5, -5}, {-1, 20}, false, {-5, -5}, {-1, 20}},
        {"past a corner", {8, -5}, {15, 2}, false, {8, -5}, {15, 2}},
        {"parallel outside", {-1, 0}, {-1, 10}, false, {-1, 0}, {-1, 10}},
        {"along an edge", {0, -5}, {0, 15}, true, {0, 0}, {0, 10}},
        {"across", {-5, 5}, {15, 5}, true, {0, 5}, {10, 5}},
        {"backwards across", {15, 5}, {-5, 5}, true, {10, 5}, {0, 5}},
        {"diagonal", {-5, -5}, {15, 15}, true, {0, 0}, {10, 10}},
        {"from inside out", {5, 5}, {5, 25}, true, {5, 5}, {5, 10}},
        {"wholly inside", {2, 3}, {4, 5}, true, {2, 3}, {4, 5}},
    };
    for (const Case& c : cases) {
        // Worked on as copies, because the call may change them while the case's own points must
        // stay as given.
        glm::vec2 a = c.a;
        glm::vec2 b = c.b;
        EXPECT_EQ(Utils::LineCollision(rect, a, b), c.hit) << c.name;
        EXPECT_EQ(a, c.clippedA) << c.name;
        EXPECT_EQ(b, c.clippedB) << c.name;
    }
}

// The optional inset is in canvas units, like the element's own position and size, and is scaled
// to pixels along with them.
TEST(SafeAreaUtilsTest, ScreenRectIsTheRectOnTheScreenOptionallyInset) {
    engine::testing::World world;
    Screen screen;
    auto canvasObject = world.CreateGameObject("Canvas");
    canvasObject->AddComponent<engine::ui::Canvas>()->SetScaleFactor(2.0f);
    auto element = world.ActiveScene().CreateGameObject("Element", &canvasObject->GetTransform());
    auto rect = element->AddComponent<engine::ui::RectTransform>();
    // With both anchors on the same corner, the size delta is the element's full size, and with
    // the pivot there too, the position is its lower left corner.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({100, 200});
    rect->SetSizeDelta({300, 400});

    // Scale factor 2 doubles position and size: 100, 200 becomes 200, 400 and 300 by 400 becomes
    // 600 by 800.
    EXPECT_EQ(Utils::GetScreenRect(*rect, screen), (Rect{200, 400, 600, 800}));
    // The insets double as well: left 20 and bottom 60 move the origin to 220, 460. The width is
    // 600 - 20 - 40 = 540 and the height 800 - 60 - 80 = 660.
    EXPECT_EQ(Utils::GetScreenRect(*rect, screen, {10, 20, 30, 40}), (Rect{220, 460, 540, 660}));

    // With no canvas above it, an element has no place on the screen, so the result is empty
    // rather than a zero rectangle.
    auto loose = world.CreateGameObject("Loose");
    EXPECT_FALSE(Utils::GetScreenRect(*loose->AddComponent<engine::ui::RectTransform>(), screen).has_value());
}

}  // namespace
