/*
 * Checks how an Animation component plays a clip: which events it calls in which frame, where the
 * playback time stands afterwards, and what stops it. The fixture builds an application on a
 * simulated clock, so each frame advances exactly 0.25 seconds and no test depends on real time.
 * Events and handlers report to Record(), which stamps them with the frame counter that Frames()
 * raises. The tests then compare the recorded list as a whole, so a missing, extra or misplaced
 * call fails them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::Application;
using engine::Ref;
using engine::Scene;
using engine::animation::Animation;
using engine::animation::AnimationClip;
using engine::animation::AnimationEvent;
using engine::animation::WrapMode;

using Calls = std::vector<std::string>;

// A one-second clip with events at its start, middle and end, on an object advanced in
// quarter-second frames. Each call is recorded as "<event>@<frame>".
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() : app(std::make_unique<engine::SimulatedClock>(0.25)) {
        app.Scenes().RegisterScene("Main", [](Scene&) {});
        app.Start();
        // Runs one frame before the active scene is used. It bypasses Frames(), so the counter
        // stays at 0 and the first frame of a test is number 1.
        app.RunFrame();
        auto object = app.Scenes().ActiveScene()->CreateGameObject("popup");
        clip = std::make_shared<AnimationClip>("Open", 1.0f);
        // The events are added out of time order on purpose; the expected calls follow playback
        // order. OnAnimationEnded sits at time 0, the start of the clip, so it comes first when
        // playing forward.
        clip->AddEvent({1.0f, "OnOpened", {}});
        clip->AddEvent({0.0f, "OnAnimationEnded", {}});
        // This event carries its own callback and an empty function name, so it needs no handler
        // on the component, unlike the other two.
        clip->AddEvent({0.5f, {}, [this] { Record("Middle"); }});
        animation = object->AddComponent<Animation>();
        // Leaves starting to each test, which can then set speed, time or wrap mode first.
        animation->SetPlayAutomatically(false);
        animation->AddClip(clip);
        animation->AddEventHandler("OnOpened", [this] { Record("Opened"); });
        animation->AddEventHandler("OnAnimationEnded", [this] { Record("Ended"); });
    }

    void Record(const std::string& name) { calls.push_back(name + "@" + std::to_string(frame)); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Raised before the frame runs, so calls made during that frame carry its number.
            ++frame;
            app.RunFrame();
        }
    }

    // Declared before the application and therefore destroyed after it, along with the frame
    // counter, since the callbacks write to both through this.
    Calls calls;
    int frame = 0;
    Application app;
    std::shared_ptr<AnimationClip> clip;
    Ref<Animation> animation;
};

TEST_F(AnimationTest, EventsAreCalledAsPlaybackCrossesThemInEitherDirection) {
    const struct {
        const char* name;
        float speed;
        float startNormalizedTime;
        Calls expected;
        std::vector<float> normalizedTimes;
    } cases[] = {
        {"forward", 1.0f, 0.0f, {"Ended@1", "Middle@2", "Opened@4"}, {0.25f, 0.5f, 0.75f, 0.0f}},
        // Played backwards from its end, as a popup closes: the last event is the one at 0.
        {"backward", -1.0f, 1.0f, {"Opened@1", "Middle@2", "Ended@4"}, {0.75f, 0.5f, 0.25f, 0.0f}},
    };
    // Both cases run on the same component, so the record and the counter are reset each time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        frame = 0;
        engine::animation::AnimationState* state = animation->DefaultState();
        ASSERT_NE(state, nullptr);
        state->SetSpeed(c.speed);
        // Set before Play(), which must start from this time and not rewind: the backward case
        // starts at 1 and is expected at 0.75 after one frame.
        state->SetNormalizedTime(c.startNormalizedTime);
        ASSERT_TRUE(animation->Play());
        std::vector<float> normalizedTimes;
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(animation->IsPlaying());
            Frames(1);
            normalizedTimes.push_back(state->NormalizedTime());
        }
        EXPECT_EQ(calls, c.expected);
        // Exact float comparison works because quarters have exact binary representations. The
        // last value is 0 in both directions: forward playback returns to the start when it
        // finishes.
        EXPECT_EQ(normalizedTimes, c.normalizedTimes);
        EXPECT_FALSE(animation->IsPlaying());
        // Two further frames show that a finished animation calls nothing more.
        Frames(2);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(AnimationTest, LoopingWrapsToTheStartAndCallsItsEventsAgain) {
    float sampled = -1.0f;
    // The sampler writes to a local variable by reference, so no frame may run after this test
    // body ends.
    clip->SetSampler([&](engine::GameObject& object, float time) {
        sampled = time;
        object.GetTransform().SetLocalPosition({time, 0.0f, 0.0f});
    });
    animation->DefaultState()->SetWrapMode(WrapMode::Loop);
    animation->Play("Open");
    // Six frames are 1.5 seconds. Frame 4 reaches the end and wraps, so the event at 1 and the one
    // at 0 are both called in it, in that order; frame 6 stands at 0.5.
    Frames(6);
    EXPECT_EQ(calls, (Calls{"Ended@1", "Middle@2", "Opened@4", "Ended@4", "Middle@6"}));
    EXPECT_TRUE(animation->IsPlaying("Open"));
    EXPECT_EQ(animation->DefaultState()->NormalizedTime(), 0.5f);
    EXPECT_EQ(sampled, 0.5f);
    EXPECT_EQ(animation->GetGameObject().GetTransform().LocalPosition().x, 0.5f);
}

TEST_F(AnimationTest, HandlersMayStopPlaybackAndUnknownNamesAreLogged) {
    engine::testing::LogCapture log;
    clip->AddEvent({0.75f, "OnMissing", {}});
    // Added beside the fixture's handler for the same name, which still records its call. The
    // first run reaches this event in frame 1, so the condition on frame 3 does not stop it.
    animation->AddEventHandler("OnAnimationEnded", [this] {
        if (frame == 3) {
            animation->Stop();
        }
    });
    animation->Play();
    // OnMissing is crossed in frame 3. It logs an error but does not stop playback, as Opened@4
    // shows.
    Frames(4);
    EXPECT_EQ(calls, (Calls{"Ended@1", "Middle@2", "Opened@4"}));
    EXPECT_EQ(log.Lines(engine::LogLevel::Error),
              (std::vector<std::string>{"Animation event 'OnMissing' of clip 'Open' on 'popup' has no handler"}));

    // A long advance stops at the first handler that stops playback.
    calls.clear();
    // Set by hand to arm the stopping handler. Advance() then covers the whole clip in one step,
    // yet only the event at 0 is recorded, because the stop takes effect before the later ones.
    frame = 3;
    animation->Play();
    animation->Advance(1.0f);
    EXPECT_EQ(calls, (Calls{"Ended@3"}));
    EXPECT_FALSE(animation->IsPlaying());

    EXPECT_FALSE(animation->Play("Close"));
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).back(), "Animation on 'popup' has no clip 'Close'");

    // A handler may even replace the playing clip: playback stops, the state stays usable.
    calls.clear();
    // Any number but 3 keeps the stopping handler quiet, so playback gets as far as the event at
    // 0.25.
    frame = 10;
    clip->AddEvent({0.25f, {}, [this] { animation->AddClip(std::make_shared<AnimationClip>("Open", 2.0f)); }});
    animation->Play();
    animation->Advance(1.0f);
    EXPECT_FALSE(animation->IsPlaying());
    // The new clip took over the name Open, so the default state now reports its length of 2 and
    // not the old 1.
    EXPECT_EQ(animation->DefaultState()->Length(), 2.0f);
}

TEST_F(AnimationTest, DisablingStopsPlaybackAndEnablingPlaysTheDefaultClipAutomatically) {
    animation->SetPlayAutomatically(true);
    animation->Play();
    Frames(2);
    animation->SetEnabled(false);
    EXPECT_FALSE(animation->IsPlaying());
    Frames(2);
    EXPECT_EQ(calls, (Calls{"Ended@1", "Middle@2"}));
    animation->SetEnabled(true);
    EXPECT_TRUE(animation->IsPlaying("Open"));
    // Frames 3 and 4 passed while the component was disabled. The event at 0 in frame 5 shows that
    // enabling starts from the beginning and does not resume at 0.5.
    Frames(1);
    EXPECT_EQ(calls.back(), "Ended@5");
}

}  // namespace
