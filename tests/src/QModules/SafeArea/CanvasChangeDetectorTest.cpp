/*
 * Checks when a canvas's change detector tells its listeners that size, scale, position or screen
 * orientation has moved on. Tests change the canvas or the screen, step the world by a frame and
 * count the reports. The first frame reports by itself, so tests of later changes step once and
 * reset the counter before making their change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QModules/SafeArea/CanvasChangeDetector.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::platform::Screen;
using engine::platform::ScreenOrientation;
using QModules::SafeArea::CanvasChangeDetector;

// The listener added here captures the fixture's address, so a fixture has to stay where it was
// built and must not be copied or moved.
struct DetectorFixture {
    DetectorFixture() {
        auto object = world.CreateGameObject("Canvas");
        canvas = object->AddComponent<engine::ui::Canvas>();
        detector = CanvasChangeDetector::GetDetector(*canvas, screen);
        detector->OnChanged().Add(engine::Delegate<>([this] { ++reports; }));
    }
    engine::Transform& CanvasTransform() { return canvas->GetTransform(); }

    engine::testing::World world;
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<CanvasChangeDetector> detector;
    int reports = 0;
};

// Asking again for the same canvas returns the existing component. Until a frame has run there is
// no last orientation, which is how a detector that has not yet reported can be told apart.
TEST(CanvasChangeDetectorTest, OneDetectorPerCanvasMadeOnDemand) {
    DetectorFixture f;
    EXPECT_EQ(CanvasChangeDetector::GetDetector(*f.canvas, f.screen), f.detector);
    EXPECT_EQ(f.canvas->GetGameObject().GetComponents<CanvasChangeDetector>().size(), 1u);
    EXPECT_FALSE(f.detector->LastOrientation().has_value());
}

// The threshold is inclusive and applies to the absolute difference on a single axis. The 0.99,
// -0.99, 0.5 move is about 1.49 long yet goes unreported, while -1 on z alone is enough.
TEST(CanvasChangeDetectorTest, ReportsTheFirstFrameThenChangesOfOneUnitOrANewOrientation) {
    struct Case {
        std::string name;
        std::function<void(DetectorFixture&)> change;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"nothing", [](DetectorFixture&) {}, false},
        {"size by exactly 1", [](DetectorFixture& f) { f.screen->SetResolution(1081, 1920); }, true},
        {"size by less than 1", [](DetectorFixture& f) { f.canvas->SetScaleFactor(1.0004f); }, false},
        {"local scale 1 to 1.5", [](DetectorFixture& f) { f.CanvasTransform().SetLocalScale(glm::vec3(1.5f)); }, false},
        {"scale by 1",
         [](DetectorFixture& f) {
             f.CanvasTransform().SetLocalScale({1, 1, 2});
         },
         true},
        {"position by 0.99",
         [](DetectorFixture& f) {
             f.CanvasTransform().SetLocalPosition({0.99f, -0.99f, 0.5f});
         },
         false},
        {"position by 1",
         [](DetectorFixture& f) {
             f.CanvasTransform().SetLocalPosition({0, 0, -1});
         },
         true},
        {"portrait to landscape",
         [](DetectorFixture& f) { f.screen->SetOrientation(ScreenOrientation::LandscapeLeft); }, true},
        {"landscape left to right",
         [](DetectorFixture& f) {
             f.screen->SetOrientation(ScreenOrientation::LandscapeLeft);
             // Lets the turn from portrait be reported and cleared first, so the count afterwards
             // belongs to the change from one landscape side to the other.
             f.world.StepFrames();
             f.reports = 0;
             f.screen->SetOrientation(ScreenOrientation::LandscapeRight);
         },
         true},
    };
    for (const Case& c : cases) {
        DetectorFixture f;
        f.world.StepFrames();
        EXPECT_EQ(f.reports, 1) << c.name;
        f.reports = 0;
        c.change(f);
        f.world.StepFrames();
        EXPECT_EQ(f.reports, c.reported ? 1 : 0) << c.name;
    }
}

TEST(CanvasChangeDetectorTest, SmallMovesAddUpAgainstTheLastReport) {
    DetectorFixture f;
    f.world.StepFrames();
    ASSERT_EQ(f.detector->LastSize(), glm::vec2(1080, 1920));
    f.reports = 0;
    for (int step = 1; step <= 4; ++step) {
        f.CanvasTransform().SetLocalPosition({0.3f * static_cast<float>(step), 0, 0});
        f.world.StepFrames();
        EXPECT_EQ(f.reports, step < 4 ? 0 : 1) << step;
    }
    EXPECT_EQ(f.detector->LastPosition(), glm::vec3(1.2f, 0, 0));
    EXPECT_EQ(f.detector->LastOrientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(f.detector->LastScale(), glm::vec3(1));
}

TEST(CanvasChangeDetectorTest, AListenerMayLeaveAndDestroyTheCanvasDuringTheReport) {
    DetectorFixture f;
    int second = 0;
    // Declared before it is assigned because the lambda refers to this same delegate in order to
    // remove it.
    engine::Delegate<> leave;
    leave = engine::Delegate<>([&] {
        f.detector->OnChanged().Remove(leave);
        f.world.App().Scenes().Destroy(f.canvas->GetGameObject());
    });
    f.detector->OnChanged().Add(leave);
    // Added after the leaving listener, so it shows that a report under way still reaches later
    // listeners once the canvas is destroyed. Later frames add nothing to either count.
    f.detector->OnChanged().Add(engine::Delegate<>([&] { ++second; }));
    f.world.StepFrames(3);
    EXPECT_EQ(f.reports, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(f.detector);
}

}  // namespace
