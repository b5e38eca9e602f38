/*
 * Tests how anchors, pivot, size delta, anchored position and scale factor combine into a rect on
 * the 1080x1920 screen. The rect's size is the anchor span times the parent's size, plus the size
 * delta. Its pivot sits at the anchored position, measured from the pivot's place within the
 * anchor span. The result is worked out in canvas units and then multiplied by the root canvas's
 * scale factor. The later tests follow the same rule through scaled parents, nested canvases and
 * edge offsets, and show when there is no screen rect at all.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/math/Rect.h"

namespace {

using engine::math::Rect;
using engine::ui::RectTransform;

// The assertion leaves this helper before an empty optional is read, but the calling test carries
// on. The small tolerance absorbs float rounding from the scale factors.
void ExpectRect(const std::optional<Rect>& actual, const Rect& expected) {
    ASSERT_TRUE(actual.has_value());
    EXPECT_NEAR(actual->x, expected.x, 1e-3f);
    EXPECT_NEAR(actual->y, expected.y, 1e-3f);
    EXPECT_NEAR(actual->width, expected.width, 1e-3f);
    EXPECT_NEAR(actual->height, expected.height, 1e-3f);
}

struct PlacementCase {
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 sizeDelta;
    glm::vec2 anchoredPosition;
    float scaleFactor;
    Rect expected;  // on the 1080x1920 screen
};

// Worked through for the upper-right case: at scale factor 2 the canvas is 540x960 units, so the
// anchor is at (540, 960) and the pivot at (530, 950). With the pivot in the rect's upper-right
// corner, the lower-left corner is at (430, 850), which doubles to (860, 1700). The case with its
// pivot at the top ends at y = 30 - 60 = -30, so a rect may leave the screen and is not clipped.
TEST(RectTransformTest, ScreenRectFollowsAnchorsPivotAndScaleFactor) {
    const PlacementCase cases[] = {
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, 1.0f, {10, 20, 100, 50}},
        {"scale factor scales offsets and size", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, 2.0f, {20, 40, 200, 100}},
        {"centred by default anchors",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 100},
         {0, 0},
         1.0f,
         {490, 910, 100, 100}},
        // The canvas is 540x960 units; the size delta shrinks the stretched span.
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, 2.0f, {20, 40, 1040, 1840}},
        {"upper-right corner, pivot in the corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {100, 100},
         {-10, -10},
         2.0f,
         {860, 1700, 200, 200}},
        {"pivot at the top, anchored to the bottom centre",
         {0.5f, 0},
         {0.5f, 0},
         {0, 1},
         {200, 60},
         {0, 30},
         1.0f,
         {540, -30, 200, 60}},
        {"stretched horizontally only",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 100},
         {0, 100},
         1.0f,
         {0, 1010, 1080, 100}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a scene of its own, as the canvas is built with the case's scale factor.
        uitest::UiTestScene ui;
        auto canvas = ui.MakeCanvas("Canvas", 0, c.scaleFactor);
        auto object = ui.GetScene().CreateGameObject("Element", &canvas->GetTransform());
        auto rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rect->ScreenRect(ui.screen), c.expected);
    }
}

TEST(RectTransformTest, ChildrenLayOutInTheirParentsScaledRect) {
    uitest::UiTestScene ui;
    auto canvas = ui.MakeCanvas("Canvas", 0, 2.0f);
    auto panel = ui.GetScene().CreateGameObject("Panel", &canvas->GetTransform());
    auto panelRect = panel->AddComponent<RectTransform>();
    // Anchors and pivot stay at their defaults, which centre the panel on the canvas; the expected
    // rects depend on that.
    panelRect->SetSizeDelta({200, 200});
    panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    // An object without a rect of its own passes its parent's rect on.
    auto group = ui.GetScene().CreateGameObject("Group", &panel->GetTransform());
    auto child = ui.MakeElement("Child", *group, {50, 0}, {100, 100});

    // Centred 400x400 points, halved about its centre.
    ExpectRect(panelRect->ScreenRect(ui.screen), {440, 860, 200, 200});
    // (50, 0) units from the panel's corner, at 2 * 0.5 points per unit.
    ExpectRect(child->GetComponent<RectTransform>()->ScreenRect(ui.screen), {490, 860, 100, 100});
    // The local rect is in the child's own units, without the canvas's or the panel's scale. It
    // starts at (0, 0) because the child's pivot is its lower-left corner.
    EXPECT_EQ(child->GetComponent<RectTransform>()->LocalRect(ui.screen), (Rect{0, 0, 100, 100}));

    // A canvas below another one lays out like any element: the root's scale factor counts.
    auto nested = panel->AddComponent<engine::ui::Canvas>();
    // If this factor were used, the child would grow or move; the same expected rect as before
    // shows that it is not.
    nested->SetScaleFactor(10.0f);
    ExpectRect(child->GetComponent<RectTransform>()->ScreenRect(ui.screen), {490, 860, 100, 100});
    EXPECT_EQ(nested->RootCanvas(), canvas);
    EXPECT_FALSE(nested->IsRootCanvas());
}

TEST(RectTransformTest, SettingOneOffsetKeepsTheOppositeCorner) {
    uitest::UiTestScene ui;
    auto canvas = ui.MakeCanvas("Canvas");
    auto object = ui.GetScene().CreateGameObject("Element", &canvas->GetTransform());
    auto rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.25f, 0.5f});
    rect->SetSizeDelta({-100, -40});
    rect->SetAnchoredPosition({10, 0});
    // An offset is the distance from an anchor to the rect's matching corner: the minimum is
    // position - size delta * pivot, so 10 + 100 * 0.25 = 35 across and 0 + 40 * 0.5 = 20 up. The
    // maximum is position + size delta * (1 - pivot), so 10 - 75 = -65 and 0 - 20 = -20.
    EXPECT_EQ(rect->OffsetMin(), glm::vec2(35, 20));
    EXPECT_EQ(rect->OffsetMax(), glm::vec2(-65, -20));

    // Moving one corner has to change size delta and anchored position together. Here the size
    // delta becomes (-65 - 50, -20 - 30) = (-115, -50); changing only one of the two values would
    // shift the opposite corner as well.
    rect->SetOffsetMin({50, 30});
    EXPECT_EQ(rect->OffsetMin(), glm::vec2(50, 30));
    EXPECT_EQ(rect->OffsetMax(), glm::vec2(-65, -20));
    rect->SetOffsetMax({-5, -10});
    EXPECT_EQ(rect->OffsetMax(), glm::vec2(-5, -10));
    EXPECT_EQ(rect->OffsetMin(), glm::vec2(50, 30));
    // Insets from the screen's edges: 50 left, 30 bottom, 5 right, 10 top.
    ExpectRect(rect->ScreenRect(ui.screen), {50, 30, 1025, 1880});
}

TEST(RectTransformTest, NoScreenRectOutsideScreenSpaceCanvases) {
    uitest::UiTestScene ui;
    auto world = ui.MakeCanvas("World");
    world->SetRenderMode(engine::ui::CanvasRenderMode::WorldSpace);
    auto inWorld = ui.MakeElement("Label", world->GetGameObject(), {0, 0}, {10, 10});
    auto loose = ui.GetScene().CreateGameObject("Loose");
    auto looseRect = loose->AddComponent<RectTransform>();

    // Two different reasons for an empty result: the label's canvas is in the world, and the loose
    // rect has no canvas above it.
    EXPECT_FALSE(inWorld->GetComponent<RectTransform>()->ScreenRect(ui.screen));
    EXPECT_FALSE(looseRect->ScreenRect(ui.screen));
    EXPECT_FALSE(ui.router.ScreenCenterOf(*loose));

    // A canvas below a plain object is a root canvas all the same.
    auto holder = ui.GetScene().CreateGameObject("Holder");
    auto canvasObject = ui.GetScene().CreateGameObject("Popups", &holder->GetTransform());
    canvasObject->AddComponent<engine::ui::Canvas>();
    auto popup = ui.MakeElement("Popup", *canvasObject, {100, 200}, {300, 400});
    // The centre is (100 + 300 / 2, 200 + 400 / 2). The new canvas is left at its defaults, so
    // this also relies on those being screen space and a scale factor of 1.
    EXPECT_EQ(ui.router.ScreenCenterOf(*popup), glm::vec2(250, 400));
}

}  // namespace
