/*
 * Feeds presses and releases to the key state and reads it back frame by frame. Reports wait until
 * a frame runs, and a key takes at most one change per frame, so contradicting reports spread over
 * several frames. Frame() advances the application and then describes one key, which makes each
 * expectation stand for a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/SimulatedClock.h"
#include "engine/input/TouchInput.h"

namespace {

using engine::input::Key;

class KeyInputTest : public ::testing::Test {
protected:
    // After one frame, the key as "held/down/up" flags: "H" held, "+" went down, "-" went up.
    std::string Frame(Key key) {
        app.RunFrame();
        const auto& keys = input.Keys();
        // The first part is made a std::string so that `+` joins text; two plain literals can't be
        // added.
        return std::string(keys.IsHeld(key) ? "H" : "") + (keys.WentDown(key) ? "+" : "") +
               (keys.WentUp(key) ? "-" : "");
    }

    // Declared before the input that is built on it, and so destroyed after it.
    engine::Application app{std::make_unique<engine::SimulatedClock>()};
    engine::input::TouchInput input{app};
};

TEST_F(KeyInputTest, PressesAndReleasesSettleAtTheInputStageEachLastingAFrame) {
    input.Keys().Press(Key::W);
    EXPECT_FALSE(input.Keys().IsHeld(Key::W));
    EXPECT_EQ(Frame(Key::W), "H+");
    EXPECT_EQ(Frame(Key::W), "H");
    // A window's repeat: dropped.
    input.Keys().Press(Key::W);
    EXPECT_EQ(Frame(Key::W), "H");
    input.Keys().Release(Key::W);
    EXPECT_EQ(Frame(Key::W), "-");
    EXPECT_EQ(Frame(Key::W), "");
    // A release of a free key is dropped.
    input.Keys().Release(Key::W);
    EXPECT_EQ(Frame(Key::W), "");
}

TEST_F(KeyInputTest, AQuickTapWithinOneFrameStillHoldsTheKeyForAFrame) {
    input.Keys().Press(Key::Space);
    input.Keys().Release(Key::Space);
    input.Keys().Press(Key::Space);
    input.Keys().Release(Key::Space);
    input.Keys().Press(Key::A);
    // Four reports for Space take four frames: down, up, down, up. A was pressed after them yet is
    // held in the first frame, so keys don't wait for one another.
    EXPECT_EQ(Frame(Key::Space), "H+");
    EXPECT_TRUE(input.Keys().IsHeld(Key::A));
    EXPECT_EQ(Frame(Key::Space), "-");
    EXPECT_EQ(Frame(Key::Space), "H+");
    EXPECT_EQ(Frame(Key::Space), "-");
    EXPECT_EQ(Frame(Key::Space), "");
}

TEST_F(KeyInputTest, ReleaseAllLetsGoOfHeldKeysAndDropsWaitingPresses) {
    input.Keys().Press(Key::Up);
    input.Keys().Press(Key::Left);
    EXPECT_EQ(Frame(Key::Up), "H+");
    input.Keys().Release(Key::Left);
    // Left is held at this point, with a release and a new press waiting behind it. ReleaseAll
    // discards both and D's press too, or Left and D would be down again later.
    input.Keys().Press(Key::Left);
    input.Keys().Press(Key::D);
    input.Keys().ReleaseAll();
    EXPECT_EQ(Frame(Key::Up), "-");
    EXPECT_FALSE(input.Keys().AnyHeld());
    EXPECT_EQ(Frame(Key::Left), "");
    EXPECT_FALSE(input.Keys().AnyHeld());
}

}  // namespace
