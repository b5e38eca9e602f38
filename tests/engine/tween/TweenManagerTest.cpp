/*
 * Drives a TweenManager through an Application whose clock advances a fixed quarter second per
 * frame, and checks which values tweens write, in what order their callbacks run and when their
 * handles go inactive. Running a frame is what advances the tweens; the exceptions tested here are
 * Kill(true) and Restart, which write at once. The later tests cover what may happen in the middle
 * of an update: targets destroyed, tweens made or killed by callbacks, and a manager that goes
 * away before its handles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SimulatedClock.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Application;
using engine::GameObject;
using engine::Scene;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tween;
using engine::tween::TweenManager;

// Frames of a quarter second, so tween fractions come out exact.
class TweenManagerTest : public ::testing::Test {
protected:
    TweenManagerTest() : app(std::make_unique<engine::SimulatedClock>(0.25)), tweens(app) {
        app.Scenes().RegisterScene("Main", [](Scene&) {});
        app.Start();
        app.RunFrame();  // the first frame lasts nothing
    }

    Scene& ActiveScene() { return *app.Scenes().ActiveScene(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app.RunFrame();
        }
    }
    // A linear 0 -> 1 tween recording every value it writes.
    Tween Recorded(float duration) {
        // The setter writes into the fixture's list, so a test that records several tweens in turn
        // has to clear it between them.
        return tweens.Value(0.0f, 1.0f, duration, [this](float value) { values.push_back(value); })
            .SetEase(Ease::Linear);
    }

    // Declared before the app and the manager, so it is destroyed after them and outlives the
    // setters that write to it.
    std::vector<float> values;
    Application app;
    // Built from app, so it must stay declared after it; it is then also destroyed first.
    TweenManager tweens;
};

TEST_F(TweenManagerTest, StepCallbacksFollowEachWriteAndCompletionComesLast) {
    std::vector<std::string> calls;
    Tween tween = tweens.Value(0.0f, 1.0f, 1.0f, [&](float value) { calls.push_back(std::to_string(value)); })
                      .SetEase(Ease::Linear)
                      .OnUpdate([&] { calls.push_back("update"); })
                      .OnComplete([&] { calls.push_back("complete"); });
    Frames(3);
    EXPECT_TRUE(tween.IsPlaying());
    // The fourth frame completes the tween and the fifth adds nothing, because a completed tween
    // is removed unless auto-kill is turned off.
    Frames(2);
    const std::vector<std::string> expected{"0.250000", "update",   "0.500000", "update",  "0.750000",
                                            "update",   "1.000000", "update",   "complete"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, DelayWritesNothingAndCarriesItsOverrunIntoTheTween) {
    // The first frame uses 0.25 of the 0.375 s delay. The second uses the remaining 0.125 and
    // passes the other 0.125 s on to the tween, which gives 0.125 / 0.5 = 0.25. Then come 0.75
    // and, held at the end, 1.
    Tween tween = Recorded(0.5f).SetDelay(0.375f);
    Frames(1);
    EXPECT_TRUE(values.empty());
    // A tween waiting out its delay already counts as playing.
    EXPECT_TRUE(tween.IsPlaying());
    Frames(3);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST_F(TweenManagerTest, LoopsRestartOrYoyo) {
    // Two frames make one 0.5 s cycle. On the boundary between cycles Restart already writes the
    // start of the next one, 0, while Yoyo writes the turning point, 1. The very last write is the
    // end of the last cycle: 1 for Restart, 0 for Yoyo.
    const struct {
        LoopType loopType;
        std::vector<float> expected;
    } cases[] = {
        {LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}},
        {LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumToString(c.loopType)));
        values.clear();
        bool completed = false;
        Recorded(0.5f).SetLoops(2, c.loopType).OnComplete([&] { completed = true; });
        // Three frames are 0.75 s of the 1 s that two cycles take, so completion must wait for the
        // fourth; it belongs to the whole tween, not to a cycle.
        Frames(3);
        EXPECT_FALSE(completed);
        Frames(1);
        EXPECT_EQ(values, c.expected);
        EXPECT_TRUE(completed);
    }

    // A loop count of -1 never completes. Ten frames are 2.5 s, which is five cycles of 0.5 s.
    Tween endless = Recorded(0.5f).SetLoops(-1);
    Frames(10);
    EXPECT_TRUE(endless.IsPlaying());
    EXPECT_EQ(endless.CompletedLoops(), 5);
}

TEST_F(TweenManagerTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    const struct {
        bool complete;
        float lastValue;
        int completions;
    } cases[] = {{false, 0.25f, 0}, {true, 1.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.complete);
        values.clear();
        int completions = 0;
        Tween tween = Recorded(1.0f).OnComplete([&] { ++completions; });
        Frames(1);
        // Kill(false) leaves the last written value, 0.25, and skips the completion callback.
        // Kill(true) writes the end value and calls it once. The two frames that follow show that
        // neither kind writes or completes again.
        tween.Kill(c.complete);
        Frames(2);
        EXPECT_EQ(values.back(), c.lastValue);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(tween.IsActive());
    }
    // A Yoyo tween of an even count of cycles completes on its start value.
    values.clear();
    // Killed before a frame has run, so the end value is the single write. The second Yoyo cycle
    // runs from 1 back to 0.
    Recorded(1.0f).SetLoops(2, LoopType::Yoyo).Kill(true);
    EXPECT_EQ(values, (std::vector<float>{0.0f}));
}

TEST_F(TweenManagerTest, KeptTweenCompletesAndRestartsFromItsStartValue) {
    // With auto-kill off, a finished tween is complete and still active but no longer playing, so
    // its handle can restart it. It then stays in the manager until it is killed.
    Tween tween = Recorded(0.5f).SetAutoKill(false);
    Frames(2);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    values.clear();
    // Restart writes the start value at once, which is why 0 is in the list before the next frame.
    tween.Restart();
    EXPECT_EQ(values, (std::vector<float>{0.0f}));
    Frames(2);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenManagerTest, TweensFollowTheirTargetsFromTheirCurrentValues) {
    auto parent = ActiveScene().CreateGameObject("parent");
    // The offset parent tells world and local movement apart: the mover starts at world x 10 and
    // local x 0.
    parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    auto mover = ActiveScene().CreateGameObject("mover", &parent->GetTransform());
    auto scaler = ActiveScene().CreateGameObject("scaler", &parent->GetTransform());
    auto localMover = ActiveScene().CreateGameObject("localMover", &parent->GetTransform());
    scaler->GetTransform().SetLocalScale(glm::vec3(2.0f));
    glm::vec4 color(1.0f, 0.5f, 0.25f, 1.0f);

    tweens.Move(mover->GetTransform(), {14.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    tweens.LocalMove(localMover->GetTransform(), {4.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    tweens.Scale(scaler->GetTransform(), glm::vec3(4.0f), 1.0f).SetEase(Ease::Linear);
    tweens.Fade([&] { return color; }, [&](const glm::vec4& value) { color = value; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    // Two frames are half of the 1 s duration. Move goes from 10 to 14 and stands at 12, which is
    // 2 locally, and Scale goes from 2 to 4 and stands at 3. Fade changes alpha alone, from 1 to
    // 0.5, and keeps the other channels.
    Frames(2);

    EXPECT_FLOAT_EQ(mover->GetTransform().Position().x, 12.0f);
    EXPECT_FLOAT_EQ(mover->GetTransform().LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(localMover->GetTransform().LocalPosition().x, 2.0f);
    EXPECT_EQ(scaler->GetTransform().LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(color, glm::vec4(1.0f, 0.5f, 0.25f, 0.5f));
}

TEST_F(TweenManagerTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    tweens.Value(0.0f, 1.0f, 1.0f, [&](float value) { scaled = value; }).SetEase(Ease::Linear);
    tweens.Value(0.0f, 1.0f, 1.0f, [&](float value) { unscaled = value; }).SetEase(Ease::Linear).SetUnscaledTime(true);
    // A time scale of 0 stops scaled time completely, so the scaled tween stays at 0 while the
    // unscaled one covers 0.5 s of its 1 s.
    app.GetTime().SetTimeScale(0.0f);
    Frames(2);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 0.5f);
}

TEST_F(TweenManagerTest, TweenOfADestroyedTargetStopsWithoutTouchingIt) {
    auto object = ActiveScene().CreateGameObject("target");
    auto holder = ActiveScene().CreateGameObject("holder");
    auto component = holder->AddComponent<engine::Behaviour>();
    // Raw pointers on purpose: after the destroy, any write through them is a use after free.
    GameObject* raw = object.Get();
    engine::Behaviour* rawComponent = component.Get();
    int writes = 0;
    int completions = 0;
    // Move knows its target from the transform it is given. A Value tween knows just a setter, so
    // BindTo has to tell it whose life to follow.
    Tween move = tweens.Move(raw->GetTransform(), {4.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
    Tween bound = tweens
                      .Value(0.0f, 1.0f, 1.0f,
                             [&, raw](float value) {
                                 ++writes;
                                 raw->GetTransform().SetLocalScale(glm::vec3(value));
                             })
                      .BindTo(object)
                      .OnComplete([&] { ++completions; });
    Tween boundToComponent =
        tweens.Value(0.0f, 1.0f, 1.0f, [rawComponent](float value) { rawComponent->SetEnabled(value < 2.0f); })
            .BindTo(component);
    Frames(1);

    // Destroyed during a frame: the tweens still run in that frame, the object goes at its end.
    bool destroyed = false;
    engine::Delegate<> destroy([&] {
        // The callback runs on every tick, so the flag keeps the raw pointers from being used
        // again once their objects are gone.
        if (!destroyed) {
            destroyed = true;
            app.Scenes().Destroy(*raw);
            app.Scenes().Destroy(*rawComponent);
        }
    });
    app.AddPhaseCallback(engine::FramePhase::Tick, destroy);
    Frames(1);
    // Removed before the test ends, because the callback captures local variables by reference.
    app.RemovePhaseCallback(engine::FramePhase::Tick, destroy);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_TRUE(holder);

    Frames(4);
    // One write from the first frame and one from the frame of the destroy. The four further
    // frames would have taken the tweens past their 1 s, so zero completions shows that they were
    // dropped, not finished.
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(bound.IsActive());
    EXPECT_FALSE(boundToComponent.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, CallbacksMayMakeAndKillTweensDuringTheUpdate) {
    std::vector<std::string> calls;
    auto record = [&](const char* name) { return [&calls, name](float) { calls.push_back(name); }; };
    // Declared empty before the tweens are made, because the callbacks capture these handles by
    // reference and use them later. An empty handle is simply inactive.
    Tween killedByA;
    Tween madeByA;
    Tween selfKiller;
    Tween a = tweens.Value(0.0f, 1.0f, 0.5f, record("a")).OnUpdate([&] {
        // True in the first frame alone; from then on madeByA is active and this callback does
        // nothing.
        if (!madeByA.IsActive()) {
            killedByA.Kill();
            madeByA = tweens.Value(0.0f, 1.0f, 1.0f, record("made"));
        }
    });
    a.OnComplete([&] {
        // The tween is already completing, so asking it to complete again must not run this
        // callback a second time. If it did, a further tween would be made and the final count
        // would be more than 2.
        a.Kill(true);  // killing itself from its own completion
        tweens.Value(0.0f, 1.0f, 1.0f, record("madeOnComplete"));
    });
    killedByA = tweens.Value(0.0f, 1.0f, 1.0f, record("killed"));
    selfKiller = tweens.Value(0.0f, 1.0f, 1.0f, [&](float) {
        // The setter kills its own tween and then goes on using what it captured, so the callable
        // has to stay alive until the call returns.
        selfKiller.Kill();
        calls.push_back("selfKiller");
    });

    Frames(1);
    // The tween made in the pass (in the killed tween's reused slot) waits for the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "selfKiller"}));
    calls.clear();
    Frames(1);
    // Tween a reaches 0.5 s here and completes. The tween made in its completion callback waits
    // for the next frame, just as the one made in its step callback did.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "made"}));
    EXPECT_FALSE(a.IsActive());
    calls.clear();
    Frames(1);
    std::sort(calls.begin(), calls.end());  // tweens advance in slot order, not creation order
    EXPECT_EQ(calls, (std::vector<std::string>{"made", "madeOnComplete"}));
    EXPECT_EQ(tweens.ActiveCount(), 2);
}

TEST_F(TweenManagerTest, HandlesOutliveTheirManager) {
    Tween tween;
    {
        // A second manager on the same app, destroyed at the end of the block while the handle
        // lives on.
        TweenManager other(app);
        tween = other.Value(0.0f, 1.0f, 1.0f, [](float) {});
        EXPECT_TRUE(tween.IsActive());
    }
    EXPECT_FALSE(tween.IsActive());
    // Through a handle whose manager is gone, Kill does nothing. The frame after it shows that the
    // app no longer calls the destroyed manager.
    tween.Kill(true);
    Frames(1);
}

}  // namespace
