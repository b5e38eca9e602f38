/*
 * Drives a mouse-backed touch source and reads the resulting fingers through TouchInput. The left
 * button acts as one finger, and a further set of fingers can be held beside it. Mouse calls made
 * between frames show up as touches when the next frame runs, so the tests alternate between such
 * calls and Frame().
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/SimulatedClock.h"
#include "engine/input/MouseTouchSource.h"
#include "engine/input/TouchInput.h"

namespace {

using engine::input::MouseTouchSource;
using engine::input::TouchPhase;

class MouseTouchSourceTest : public ::testing::Test {
protected:
    MouseTouchSourceTest() {
        auto source = std::make_unique<MouseTouchSource>();
        // The address is taken before the source is moved away. TouchInput owns it from then on,
        // so the pointer is good until the source is replaced or the input destroyed.
        mouse = source.get();
        input.SetSource(std::move(source));
    }

    // The finger's phase and position after the next frame, or nothing when it is up.
    std::optional<std::pair<TouchPhase, glm::vec2>> Frame() {
        app.RunFrame();
        if (auto touch = input.FindTouch(MouseTouchSource::FINGER_ID)) {
            return std::pair{touch->phase, touch->position};
        }
        return std::nullopt;
    }

    engine::Application app{std::make_unique<engine::SimulatedClock>()};
    engine::input::TouchInput input{app};
    MouseTouchSource* mouse = nullptr;
};

TEST_F(MouseTouchSourceTest, TheLeftButtonDrivesOneFinger) {
    mouse->MoveTo({1, 1});  // hovering is no touch
    EXPECT_EQ(Frame(), std::nullopt);

    mouse->ButtonDown({10, 20});
    mouse->ButtonDown({99, 99});  // ignored: already down
    EXPECT_EQ(Frame(), std::pair(TouchPhase::Began, glm::vec2(10, 20)));
    mouse->MoveTo({11, 20});
    mouse->MoveTo({15, 25});
    // Moves within a frame merge into the last one. The delta spans the whole frame: from (10, 20)
    // to (15, 25) gives (5, 5).
    EXPECT_EQ(Frame(), std::pair(TouchPhase::Moved, glm::vec2(15, 25)));
    EXPECT_EQ(input.FindTouch(MouseTouchSource::FINGER_ID)->deltaPosition, glm::vec2(5, 5));

    // The release lands where the button came up.
    mouse->ButtonUp({30, 40});
    EXPECT_FALSE(mouse->IsButtonDown());
    EXPECT_EQ(Frame(), std::pair(TouchPhase::Ended, glm::vec2(30, 40)));
    // The button is already up, so this starts no touch and ends none.
    mouse->ButtonUp({0, 0});
    EXPECT_EQ(Frame(), std::nullopt);
}

TEST_F(MouseTouchSourceTest, AClickWithinOneFrameStillGivesEachPhaseItsFrame) {
    mouse->ButtonDown({10, 20});
    mouse->ButtonUp({10, 20});
    EXPECT_EQ(Frame(), std::pair(TouchPhase::Began, glm::vec2(10, 20)));
    // The release came in the same frame as the press but waits for the next, or Began would be
    // lost.
    EXPECT_EQ(Frame(), std::pair(TouchPhase::Ended, glm::vec2(10, 20)));
    EXPECT_EQ(Frame(), std::nullopt);
}

TEST_F(MouseTouchSourceTest, LosingThePointerCancelsTheTouch) {
    mouse->ButtonDown({10, 20});
    Frame();
    mouse->Cancel();
    // Ignored once the touch is cancelled: it ends at (10, 20), where it last was.
    mouse->MoveTo({50, 50});
    EXPECT_EQ(Frame(), std::pair(TouchPhase::Canceled, glm::vec2(10, 20)));
    EXPECT_EQ(Frame(), std::nullopt);
}

TEST_F(MouseTouchSourceTest, HeldFingersComeAndGoBesideTheButtonsFinger) {
    mouse->ButtonDown({5, 5});
    mouse->HoldFingers({{10, 10}, {20, 10}, {30, 10}});
    mouse->HoldFingers({{99, 99}});  // ignored: already held
    Frame();
    // One finger from the button and three held ones; the second HoldFingers call added none.
    EXPECT_EQ(input.TouchCount(), 4u);
    // Held fingers are numbered on from the first id in the order given, so + 2 is the third
    // position.
    EXPECT_EQ(input.FindTouch(MouseTouchSource::FIRST_HELD_FINGER_ID + 2)->position, glm::vec2(30, 10));
    mouse->LiftFingers();
    Frame();
    // The first frame still lists the lifted fingers as they end; the second is free of them.
    Frame();
    EXPECT_EQ(input.TouchCount(), 1u);
    EXPECT_TRUE(input.FindTouch(MouseTouchSource::FINGER_ID));
}

}  // namespace
