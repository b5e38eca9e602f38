/*
 * Checks that a UI container stretched over its parent is inset by the screen's safe area and by
 * its own margins. The screen reaches the container by injection, the root canvas is found among
 * its ancestors, and a change detector on that canvas triggers new layouts. Tests compare both the
 * offsets, in canvas units, and the resulting rectangle, in screen pixels. The order of set-up
 * matters: settings and injection come before the object is activated, since layout happens on
 * enabling.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QModules/SafeArea/CanvasChangeDetector.h"
#include "QModules/SafeArea/SafeAreaContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::math::Rect;
using engine::platform::Screen;
using engine::platform::ScreenOrientation;
using engine::ui::DrivenRectProperties;
using QModules::SafeArea::CanvasChangeDetector;
using QModules::SafeArea::SafeAreaContainer;
using QModules::SafeArea::SafeAreaOffsets;

// A portrait phone with a notch of 118 pixels at the top and a home bar of 102 at the bottom.
constexpr Rect NOTCHED{0, 102, 1080, 1700};

// The properties an enabled container with a canvas takes over on its RectTransform. They are
// released again on disabling, so tests compare against this set and against None.
constexpr DrivenRectProperties CONTAINER_DRIVES = DrivenRectProperties::SizeDelta | DrivenRectProperties::AnchorMin |
                                                  DrivenRectProperties::AnchorMax | DrivenRectProperties::Rotation |
                                                  DrivenRectProperties::AnchoredPosition | DrivenRectProperties::Pivot;

struct SafeAreaFixture {
    SafeAreaFixture() {
        // Containers injected from here receive this very screen, so later changes to it through
        // the fixture are what they see.
        container->Bind<Screen>().FromInstance(screen);
        canvas = world.CreateGameObject("Canvas")->AddComponent<engine::ui::Canvas>();
    }

    // A safe-area container under `parent`, given its settings and injected before it wakes, as
    // a template instantiated through the container would be.
    engine::Ref<SafeAreaContainer> Make(engine::GameObject& parent,
                                        const std::function<void(SafeAreaContainer&)>& setup = {}, bool inject = true) {
        auto object = world.ActiveScene().CreateGameObject("SafeArea", &parent.GetTransform());
        // Kept inactive while it is built. Otherwise the container would be enabled by
        // AddComponent, before its margins and its screen are in place.
        object->SetActive(false);
        auto area = object->AddComponent<SafeAreaContainer>();
        if (setup) {
            setup(*area);
        }
        if (inject) {
            container->InjectGameObject(*object);
        }
        object->SetActive(true);
        return area;
    }
    engine::Ref<SafeAreaContainer> Make(const std::function<void(SafeAreaContainer&)>& setup = {}) {
        return Make(canvas->GetGameObject(), setup);
    }

    // The object must have a RectTransform, as the result of the lookup is dereferenced directly.
    static engine::ui::RectTransform& RectOf(SafeAreaContainer& area) {
        return *area.GetGameObject().GetComponent<engine::ui::RectTransform>();
    }
    std::optional<Rect> ScreenRectOf(SafeAreaContainer& area) const { return RectOf(area).ScreenRect(*screen); }

    engine::testing::World world;
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    std::shared_ptr<engine::di::Container> container = engine::di::Container::Create();
    engine::Ref<engine::ui::Canvas> canvas;
};

// Pivots away from the corners round the corners a little.
void ExpectRect(const std::optional<Rect>& actual, const Rect& expected, const std::string& label) {
    // A fatal assertion leaves this helper but not the calling test. It keeps the lines below from
    // reading an empty optional.
    ASSERT_TRUE(actual.has_value()) << label;
    EXPECT_NEAR(actual->x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual->y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual->width, expected.width, 1e-3f) << label;
    EXPECT_NEAR(actual->height, expected.height, 1e-3f) << label;
}

void ExpectOffsets(const SafeAreaOffsets& actual, const SafeAreaOffsets& expected, const std::string& label) {
    EXPECT_TRUE(SafeAreaOffsets::Equals(actual, expected))
        << label << ": " << actual.ToString() << " expected " << expected.ToString();
}

// A followed side gets the larger of its inset and its minimum margin, plus its extra margin.
// Insets are first turned from pixels into canvas units: with scale factor 2, the notch of 118
// becomes 59 and the home bar of 102 becomes 51, while the rectangle in pixels stays the same.
TEST(SafeAreaContainerTest, InsetsEachFollowedSideByTheSafeAreaAndItsMargins) {
    struct Case {
        std::string name;
        Rect safeArea;
        float scaleFactor;
        std::function<void(SafeAreaContainer&)> setup;
        // In the order left, right, bottom, top, while the rectangle below is x, y, width, height
        // with y counted from the bottom of the screen.
        SafeAreaOffsets offsets;
        Rect screenRect;
    };
    const std::vector<Case> cases = {
        {"no cut-outs", {0, 0, 1080, 1920}, 1.0f, {}, {0, 0, 0, 0}, {0, 0, 1080, 1920}},
        {"minimum top margin",
         {0, 0, 1080, 1920},
         1.0f,
         [](SafeAreaContainer& a) { a.SetMinTopMargin(20); },
         {0, 0, 0, 20},
         {0, 0, 1080, 1900}},
        {"minimum and extra top margin",
         {0, 0, 1080, 1920},
         1.0f,
         [](SafeAreaContainer& a) {
             // The minimum competes with the inset and the extra is added afterwards: max(0, 20) +
             // 10 = 30, leaving a height of 1920 - 30 = 1890.
             a.SetMinTopMargin(20);
             a.SetAddTopMargin(10);
         },
         {0, 0, 0, 30},
         {0, 0, 1080, 1890}},
        {"notch and home bar", NOTCHED, 1.0f, {}, {0, 0, 102, 118}, NOTCHED},
        {"in canvas units", NOTCHED, 2.0f, {}, {0, 0, 51, 59}, NOTCHED},
        {"minimum above the inset",
         NOTCHED,
         1.0f,
         [](SafeAreaContainer& a) { a.SetMinBottomMargin(150); },
         {0, 0, 150, 118},
         {0, 150, 1080, 1652}},
        {"extra margins everywhere",
         NOTCHED,
         1.0f,
         [](SafeAreaContainer& a) {
             // Extras add to insets that are there already: bottom 102 + 7 = 109 and top 118 + 8 =
             // 126. The height is then 1920 - 109 - 126 = 1685 and the width 1080 - 5 - 6 = 1069.
             a.SetAddLeftMargin(5);
             a.SetAddRightMargin(6);
             a.SetAddBottomMargin(7);
             a.SetAddTopMargin(8);
         },
         {5, 6, 109, 126},
         {5, 109, 1069, 1685}},
        {"sides that do not follow",
         NOTCHED,
         1.0f,
         [](SafeAreaContainer& a) {
             // Switching a side off drops its margins along with its inset, so the 40s below have
             // no effect. The right side still follows, but its inset is 0.
             a.SetHasBottomSafeArea(false);
             a.SetMinBottomMargin(40);
             a.SetHasTopSafeArea(false);
             a.SetAddTopMargin(40);
             a.SetHasLeftSafeArea(false);
             a.SetMinLeftMargin(40);
         },
         {0, 0, 0, 0},
         {0, 0, 1080, 1920}},
        {"negative margins count as 0",
         NOTCHED,
         1.0f,
         [](SafeAreaContainer& a) {
             // Clamped before use, so a negative extra cannot pull the container back into the
             // notch: max(118, 0) + 0 = 118.
             a.SetMinTopMargin(-500);
             a.SetAddTopMargin(-50);
         },
         {0, 0, 102, 118},
         NOTCHED},
    };
    for (const Case& c : cases) {
        SafeAreaFixture f;
        f.screen->SetSafeArea(c.safeArea);
        f.canvas->SetScaleFactor(c.scaleFactor);
        // A rect somewhere else to begin with: the container stretches it over its parent.
        auto area = f.Make([&](SafeAreaContainer& a) {
            auto rect = a.GetGameObject().AddComponent<engine::ui::RectTransform>();
            rect->SetPivot({0.2f, 0.9f});
            rect->SetAnchoredPosition({33, -12});
            if (c.setup) {
                c.setup(a);
            }
        });
        // Laid out as soon as it is enabled, and the same after the first frames.
        ExpectOffsets(area->Offset(), c.offsets, c.name);
        ExpectRect(f.ScreenRectOf(*area), c.screenRect, c.name);
        f.world.StepFrames(2);
        ExpectOffsets(area->Offset(), c.offsets, c.name);
        ExpectRect(f.ScreenRectOf(*area), c.screenRect, c.name);
    }
}

// Layout is driven by changes of the canvas, not of the safe area. The test walks through one
// container's life: enabled, asked to lay out again, turned with the phone, disabled and enabled
// once more.
TEST(SafeAreaContainerTest, FollowsTheCanvasWhileEnabledAndLetsGoWhenDisabled) {
    SafeAreaFixture f;
    f.screen->SetSafeArea(NOTCHED);
    auto area = f.Make();
    auto& rect = SafeAreaFixture::RectOf(*area);
    EXPECT_EQ(rect.DrivenProperties(), CONTAINER_DRIVES);
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1, 1));
    // One detector on the root canvas, shared by the containers under it.
    auto detector = f.canvas->GetGameObject().GetComponent<CanvasChangeDetector>();
    ASSERT_TRUE(detector);
    // Nested inside the first container, so the search for the root canvas has to pass through
    // another safe-area container to reach the same canvas.
    auto second = f.Make(area->GetGameObject());
    EXPECT_EQ(f.canvas->GetGameObject().GetComponents<CanvasChangeDetector>().size(), 1u);
    EXPECT_EQ(second->RootCanvas(), f.canvas);

    // A new safe area alone moves nothing until asked for ...
    f.world.StepFrames();
    f.screen->SetSafeArea({0, 0, 1080, 1800});
    f.world.StepFrames();
    ExpectOffsets(area->Offset(), {0, 0, 102, 118}, "unchanged canvas");
    // The request is carried out during the next frame. The new top inset is 1920 - 1800 = 120 and
    // the bottom one 0.
    area->SetDirty();
    f.world.StepFrames();
    ExpectOffsets(area->Offset(), {0, 0, 0, 120}, "asked for");

    // ... while turning the phone is seen, and laid out within the same frame.
    f.screen->SetResolution(1920, 1080);
    // The resolution is what the detector notices; the safe area is read again in the layout that
    // follows. Right is 1920 - 132 - 1656 = 132 and top is 1080 - 63 - 1017 = 0.
    f.screen->SetSafeArea({132, 63, 1656, 1017});
    f.world.StepFrames();
    ExpectOffsets(area->Offset(), {132, 132, 63, 0}, "landscape");
    ExpectRect(f.ScreenRectOf(*area), {132, 63, 1656, 1017}, "landscape");

    // Disabling gives the RectTransform's properties back but keeps the last offsets, even though
    // the canvas changes size while the container is off.
    area->SetEnabled(false);
    EXPECT_EQ(rect.DrivenProperties(), DrivenRectProperties::None);
    f.screen->SetResolution(1080, 1920);
    f.screen->SetSafeArea(NOTCHED);
    f.world.StepFrames(2);
    ExpectOffsets(area->Offset(), {132, 132, 63, 0}, "disabled");

    // Enabling lays out at once.
    area->SetEnabled(true);
    EXPECT_EQ(rect.DrivenProperties(), CONTAINER_DRIVES);
    ExpectOffsets(area->Offset(), {0, 0, 102, 118}, "enabled again");
}

// Enabling without a canvas above is allowed: the container drives nothing and keeps zero offsets.
// It must not settle for the canvas that stands elsewhere in the scene, nor put a detector on it.
TEST(SafeAreaContainerTest, WaitsForACanvasAboveIt) {
    SafeAreaFixture f;
    f.screen->SetSafeArea(NOTCHED);
    auto holder = f.world.CreateGameObject("Holder");
    auto area = f.Make(*holder);
    f.world.StepFrames(2);
    EXPECT_FALSE(area->RootCanvas());
    ExpectOffsets(area->Offset(), {0, 0, 0, 0}, "no canvas");
    EXPECT_EQ(SafeAreaFixture::RectOf(*area).DrivenProperties(), DrivenRectProperties::None);
    EXPECT_FALSE(f.canvas->GetGameObject().GetComponent<CanvasChangeDetector>());

    // The container's own parent does not change here, just an ancestor's, and no call is made on
    // the container. The canvas still has to be found by the end of the next frame.
    holder->GetTransform().SetParent(&f.canvas->GetTransform());
    f.world.StepFrames();
    EXPECT_EQ(area->RootCanvas(), f.canvas);
    ExpectOffsets(area->Offset(), {0, 0, 102, 118}, "found");
    EXPECT_EQ(SafeAreaFixture::RectOf(*area).DrivenProperties(), CONTAINER_DRIVES);
    EXPECT_TRUE(f.canvas->GetGameObject().GetComponent<CanvasChangeDetector>());
}

// A layout whose insets are not finite is dropped as a whole, keeping both the offsets and the
// RectTransform from the last good one. Writing NaN or infinity would spoil the rectangle itself.
TEST(SafeAreaContainerTest, KeepsItsOffsetsWhenTheInsetsAreNoFiniteNumbers) {
    struct Case {
        std::string name;
        float scaleFactor;
    };
    // A zero scale factor gives NaN insets; one too small to divide by gives infinite ones on
    // every side, as the safe area below insets every side.
    const std::vector<Case> cases = {{"zero scale factor", 0.0f},
                                     {"tiny scale factor", std::numeric_limits<float>::denorm_min()}};
    for (const Case& c : cases) {
        SafeAreaFixture f;
        f.screen->SetSafeArea({10, 102, 1060, 1700});
        // The minimum decides the left side, as max(10, 12) = 12. The other sides keep their plain
        // insets of 10, 102 and 118.
        auto area = f.Make([](SafeAreaContainer& a) { a.SetMinLeftMargin(12); });
        // Gives the container a good layout to fall back on before the scale factor is spoiled.
        f.world.StepFrames();
        f.canvas->SetScaleFactor(c.scaleFactor);
        f.world.StepFrames();
        ExpectOffsets(area->Offset(), {12, 10, 102, 118}, c.name);
        // The lower corner holds left and bottom as they are; the upper corner holds right and top
        // negated, since it moves inwards from the parent's far edges.
        EXPECT_EQ(SafeAreaFixture::RectOf(*area).OffsetMin(), glm::vec2(12, 102)) << c.name;
        EXPECT_EQ(SafeAreaFixture::RectOf(*area).OffsetMax(), glm::vec2(-10, -118)) << c.name;
    }
}

// Without injection the container has no screen to measure against. It does not even look up the
// canvas, though one is its direct parent.
TEST(SafeAreaContainerTest, StaysIdleWithoutAScreen) {
    SafeAreaFixture f;
    f.screen->SetSafeArea(NOTCHED);
    auto area = f.Make(f.canvas->GetGameObject(), {}, false);
    f.world.StepFrames(2);
    EXPECT_FALSE(area->RootCanvas());
    ExpectOffsets(area->Offset(), {0, 0, 0, 0}, "no screen");
}

}  // namespace
