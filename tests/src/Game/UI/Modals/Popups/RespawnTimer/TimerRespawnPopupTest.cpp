/*
 * Checks the respawn countdown at two levels: the functions that turn seconds into a text and a
 * fill, and a shown popup stepped frame by frame until it closes. The number passed to
 * MatchPopupsWorld is the countdown's length in seconds, and the world's journal collects
 * "respawn" and "hide" in the order they happen. A popup has to be set up and shown before frames
 * are stepped, which the Shown helper does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/UI/Modals/Popups/RespawnTimer/TimerRespawnPopup.h"
#include "Game/UI/Modals/Popups/RespawnTimer/TimerRespawnPopupTemplate.h"
#include "Services/GameModes/Common/Events/CloseMatchEvent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/Game/UI/Modals/Popups/MatchPopupsWorld.h"

namespace GRVN::Tests {
namespace {

using Game::UI::Modals::Popups::RespawnTimer::TimerRespawnPopup;
using Game::UI::Modals::Popups::RespawnTimer::TimerRespawnPopupTemplate;
using Journal = std::vector<std::string>;

// The template is registered first because Make finds it by name. Setup gets no metadata, so the
// countdown's length can only come from the world.
engine::Ref<TimerRespawnPopup> Shown(MatchPopupsWorld& world) {
    TimerRespawnPopupTemplate::Register(world.world.App().Templates());
    engine::Ref<TimerRespawnPopup> popup = world.Make<TimerRespawnPopup>(TimerRespawnPopupTemplate::NAME);
    popup->Setup(nullptr);
    popup->Show();
    return popup;
}

std::string Countdown(const TimerRespawnPopup& popup) {
    return popup.CountdownTextLabel()->GetText();
}

TEST(TimerRespawnPopupTest, TheTextIsTheSecondsLeftRoundedHalfToEven) {
    struct Case {
        float secondsLeft;
        const char* text;
    };
    // Ties go to the even neighbour: 2.5 gives 2 while 1.5 also gives 2, and 0.5 gives 0. Adding a
    // half and cutting off the fraction would turn 2.5 into 3.
    for (const Case& c : {Case{3.0f, "3"}, Case{2.51f, "3"}, Case{2.5f, "2"}, Case{1.5f, "2"}, Case{1.49f, "1"},
                          Case{0.51f, "1"}, Case{0.5f, "0"}, Case{0.0f, "0"}, Case{3.5f, "4"}}) {
        EXPECT_EQ(TimerRespawnPopup::CountdownText(c.secondsLeft), c.text) << c.secondsLeft;
    }
}

TEST(TimerRespawnPopupTest, TheFillIsTheShareLeftAndNeverNegative) {
    EXPECT_FLOAT_EQ(TimerRespawnPopup::CountdownFill(1.5f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(TimerRespawnPopup::CountdownFill(-0.2f, 3.0f), 0.0f);
    // Four seconds of three would be 1.33, so the share is capped at 1.
    EXPECT_FLOAT_EQ(TimerRespawnPopup::CountdownFill(4.0f, 3.0f), 1.0f);
    // A zero length must not be divided by, since 0/0 is not a number.
    EXPECT_FLOAT_EQ(TimerRespawnPopup::CountdownFill(0.0f, 0.0f), 0.0f);
}

TEST(TimerRespawnPopupTest, AtTheEndOfTheCountdownThePlayerComesBackAndThePopupCloses) {
    MatchPopupsWorld world(3.0f);
    engine::Ref<TimerRespawnPopup> popup = Shown(world);
    const engine::Ref<engine::ui::Image> fill = popup->CountdownFillImage();
    EXPECT_EQ(Countdown(*popup), "3");

    const double start = world.world.App().GetTime().TimeSinceStart();
    std::vector<std::string> texts;
    // The frame limit ends the loop if the countdown never finishes.
    for (int32_t frame = 0; frame < 1000 && world.journal.empty(); ++frame) {
        world.world.StepFrames(1);
        // Only changes are kept. "3" lasts until 2.5 s are left, "2" until just under 1.5, "1"
        // until 0.5, and "0" fills the last half second.
        if (texts.empty() || texts.back() != Countdown(*popup)) {
            texts.push_back(Countdown(*popup));
        }
    }
    EXPECT_NEAR(world.world.App().GetTime().TimeSinceStart() - start, 3.0, 0.05);
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(world.journal, (Journal{"respawn", "hide"}));
    EXPECT_EQ(popup->SecondsLeft(), 0.0f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    // The end must fire once, not again on each later frame.
    world.world.StepFrames(5);
    EXPECT_EQ(world.journal, (Journal{"respawn", "hide"}));
}

TEST(TimerRespawnPopupTest, ACountdownOfZeroBringsThePlayerBackOnTheFirstFrame) {
    MatchPopupsWorld world(0.0f);
    Shown(world);
    world.world.StepFrames(1);
    EXPECT_EQ(world.journal, (Journal{"respawn", "hide"}));
}

TEST(TimerRespawnPopupTest, TheCloseOfTheMatchClosesThePopupWithoutARespawn) {
    MatchPopupsWorld world(3.0f);
    Shown(world);
    world.world.StepFrames(10);
    world.bus->Send(Services::GameModes::Common::Events::CloseMatchEvent{});
    // Five seconds outlast the whole countdown, so one left running after the close would have
    // added a respawn.
    world.world.StepSeconds(5.0);
    EXPECT_EQ(world.journal, (Journal{"hide"}));
}

}  // namespace
}  // namespace GRVN::Tests
