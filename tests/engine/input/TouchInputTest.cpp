/*
 * Reports finger events straight to TouchInput and compares the frame's touches as one line of
 * text. A touch goes from Began through Moved or Stationary to Ended or Canceled, and stays listed
 * for the frame in which it ends. Comparing the full text also catches touches that shouldn't be
 * there.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/SimulatedClock.h"
#include "engine/input/TouchInput.h"

namespace {

using engine::input::TouchInput;

// The touches of the current frame as "finger:Phase@x,y", in order.
std::string Describe(const TouchInput& input) {
    std::string text;
    for (const auto& touch : input.Touches()) {
        // The separator goes before a touch once there is text, so no space leads or trails.
        text += fmt::format("{}{}:{}@{},{}", text.empty() ? "" : " ", touch.fingerId, engine::EnumToString(touch.phase),
                            touch.position.x, touch.position.y);
    }
    return text;
}

class TouchInputTest : public ::testing::Test {
protected:
    std::string Frame() {
        app.RunFrame();
        return Describe(input);
    }

    engine::Application app{std::make_unique<engine::SimulatedClock>()};
    TouchInput input{app};
};

TEST_F(TouchInputTest, EachPhaseLastsOneFrame) {
    input.Press(1, {10, 10});
    EXPECT_EQ(Frame(), "1:Began@10,10");
    EXPECT_EQ(Frame(), "1:Stationary@10,10");
    input.Move(1, {15, 10});
    input.Move(1, {20, 12});
    input.Press(2, {500, 500});
    // Two moves in one frame give a single Moved at the last position. The delta counts from the
    // previous frame: (20, 12) minus (10, 10) is (10, 2).
    EXPECT_EQ(Frame(), "1:Moved@20,12 2:Began@500,500");
    EXPECT_EQ(input.FindTouch(1)->deltaPosition, glm::vec2(10, 2));
    input.Move(2, {500, 500});  // no movement
    EXPECT_EQ(Frame(), "1:Stationary@20,12 2:Stationary@500,500");
    EXPECT_EQ(input.FindTouch(1)->deltaPosition, glm::vec2(0, 0));
    input.Release(1);
    input.Cancel(2);
    EXPECT_EQ(Frame(), "1:Ended@20,12 2:Canceled@500,500");
    EXPECT_EQ(Frame(), "");
    EXPECT_FALSE(input.FindTouch(1));
}

TEST_F(TouchInputTest, ReportsThatComeTooFastWaitAndOnesThatDoNotFitAreDropped) {
    // Press, move and release in one frame, then press again: every phase still gets its frame.
    input.Press(1, {10, 10});
    input.Move(1, {30, 10});
    input.Release(1);
    input.Press(1, {70, 70});
    // The move is folded into the press, so the touch begins at 30. The release and the second
    // press each need a frame of their own.
    EXPECT_EQ(Frame(), "1:Began@30,10");
    EXPECT_EQ(Frame(), "1:Ended@30,10");
    EXPECT_EQ(Frame(), "1:Began@70,70");

    // A press for a finger that is down, and a release or move for one that isn't, are discarded
    // rather than kept for later: the next frame shows finger 1 unchanged.
    input.Press(1, {90, 90});  // already down
    input.Release(4);          // never down
    input.Move(5, {1, 1});
    EXPECT_EQ(Frame(), "1:Stationary@70,70");
}

}  // namespace
