/*
 * Drives a gesture component that reveals hidden objects when enough fingers rest in one corner of
 * the screen, and checks two development-build helpers. The fixture builds the menu and the
 * gesture, then injects the touch input and screen that it keeps itself. Tests press fingers on
 * that shared input, step frames and read whether the menu became active. Touches persist between
 * holds until they are released.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Utils/Cheat/DestroyElementOnRelease.h"
#include "Utils/Debug/HiddenDebugMenu.h"
#include "Utils/Debug/RenderingDebugger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderPipelineDebug.h"
#include "engine/testing/World.h"

namespace {

using GRVN::Utils::Debug::HiddenDebugMenu;

// A hidden object revealed by a gesture component, whose touches come from the test.
class HiddenDebugMenuTest : public ::testing::Test {
protected:
    // Replaces `hidden` on each call and overwrites the settings' menu list, so a test's later
    // checks look at the newest menu only.
    engine::Ref<HiddenDebugMenu> Make(HiddenDebugMenu::Settings settings) {
        hidden = world.CreateGameObject("Menu");
        hidden->SetActive(false);
        settings.debugMenusToShow = {hidden};
        auto object = world.CreateGameObject("Gesture");
        auto gesture = object->AddComponent<HiddenDebugMenu>(std::move(settings));
        auto container = engine::di::Container::Create();
        container->Bind<engine::input::TouchInput>().FromInstance(touches);
        container->Bind<engine::platform::Screen>().FromInstance(screen);
        // Injection comes before any frame is stepped, so the gesture has its touches and screen
        // when frames first run.
        container->Inject(*gesture);
        return gesture;
    }

    // Fingers are numbered from 0 in list order, which is why the tests release them by index.
    void Hold(std::initializer_list<glm::vec2> points) {
        int32_t finger = 0;
        for (const glm::vec2& point : points) {
            touches->Press(finger++, point);
        }
        world.StepFrames(2);
    }

    // Declared first because the touch input is built from this world's application; members
    // initialise in declaration order and are destroyed in reverse.
    engine::testing::World world;
    std::shared_ptr<engine::input::TouchInput> touches = std::make_shared<engine::input::TouchInput>(world.App());
    std::shared_ptr<engine::platform::Screen> screen = std::make_shared<engine::platform::Screen>();
    engine::Ref<engine::GameObject> hidden;
};

TEST_F(HiddenDebugMenuTest, ThreeFingersInTheCornerRevealTheMenuAndEndTheGesture) {
    auto gesture = Make({});
    // Screen points: origin at the lower-left corner of the 1080x1920 screen.
    Hold({{10, 1900}, {100, 1500}});
    EXPECT_FALSE(hidden->ActiveSelf());
    // Both fingers are lifted and frames stepped, so the next hold starts from no touches.
    touches->Release(0);
    touches->Release(1);
    world.StepFrames(2);
    Hold({{10, 1900}, {100, 1500}, {900, 1900}});
    EXPECT_FALSE(hidden->ActiveSelf()) << "one finger outside the top-left quarter";
    for (int32_t finger = 0; finger < 3; ++finger) {
        touches->Release(finger);
    }
    world.StepFrames(2);
    // The top-left quarter spans x up to 540 and y from 960, so (500, 1000) is just inside, while
    // (900, 1900) above was too far right.
    Hold({{10, 1900}, {100, 1500}, {500, 1000}});
    EXPECT_TRUE(hidden->ActiveSelf());
    // The reference reads as empty once the gesture has done its work.
    EXPECT_FALSE(gesture);
}

TEST_F(HiddenDebugMenuTest, AGivenTouchTestAndCornerReplaceTheDefault) {
    HiddenDebugMenu::Settings settings;
    settings.numberOfFingers = 2;
    settings.screenPosition = HiddenDebugMenu::ScreenPosition::BottomRight;
    auto gesture = Make(settings);
    EXPECT_TRUE(gesture->IsInCorner({1000, 10}));
    EXPECT_FALSE(gesture->IsInCorner({10, 10}));
    Hold({{1000, 10}, {900, 100}});
    EXPECT_TRUE(hidden->ActiveSelf());

    HiddenDebugMenu::Settings never;
    // These three points satisfy the default corner and finger count, so only the custom test can
    // keep the menu hidden.
    never.checkTouchFunc = [](const glm::vec2&) { return false; };
    Make(never);
    Hold({{10, 1900}, {20, 1900}, {30, 1900}});
    EXPECT_FALSE(hidden->ActiveSelf());
}

TEST(DevelopmentBuildTest, DebugOnlyObjectsStayAndTheRenderingPanelSwitches) {
    engine::testing::World world;
    auto object = world.CreateGameObject("DebugOnly");
    object->AddComponent<GRVN::Utils::Cheat::DestroyElementOnRelease>();
    world.StepFrames(1);
    EXPECT_FALSE(object->IsDestroyed());
    GRVN::Utils::Debug::RenderingDebugger debugger;
    debugger.Setup(true);
    EXPECT_TRUE(engine::render::RenderPipelineDebug::RuntimeUiEnabled());
    // The runtime UI flag is read through a static call, so switching it off also keeps it from
    // staying on after this test.
    debugger.Setup(false);
    EXPECT_FALSE(engine::render::RenderPipelineDebug::RuntimeUiEnabled());
}

}  // namespace
