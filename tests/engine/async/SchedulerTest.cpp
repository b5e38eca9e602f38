/*
 * Checks when waiting coroutines resume. A frame drains the main-thread queue, then runs due waits
 * (next frame, timers, predicates), then end-of-frame waits. The tests start tasks between frames,
 * or between BeginFrame and EndFrame as an update would, step the simulated clock, and compare
 * marks of the form "name@frame". The fixture makes its scheduler the current one, so the free
 * wait functions need no scheduler argument.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/AsyncFixture.h"
#include "engine/async/Awaitables.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace {

using asynctest::AsyncTest;
using asynctest::Trace;
using engine::Task;

// Waits again straight from its own continuation, so it also shows that a wait begun during a run
// is left for the next frame.
Task<> WaitNextFrames(Trace& trace, std::string name, int times) {
    for (int i = 0; i < times; ++i) {
        co_await engine::NextFrame();
        trace.Mark(name);
    }
}

Task<> WaitEndsOfFrame(Trace& trace, std::string name, int times) {
    for (int i = 0; i < times; ++i) {
        co_await engine::EndOfFrame();
        trace.Mark(name);
    }
}

// Alternates the two waits, starting with the given one.
Task<> Alternate(Trace& trace, bool endOfFrameFirst) {
    for (int i = 0; i < 2; ++i) {
        if (endOfFrameFirst) {
            co_await engine::EndOfFrame();
            trace.Mark("alternate end");
            co_await engine::NextFrame();
            trace.Mark("alternate next");
        } else {
            co_await engine::NextFrame();
            trace.Mark("alternate next");
            co_await engine::EndOfFrame();
            trace.Mark("alternate end");
        }
    }
}

TEST_F(AsyncTest, NextFrameResumesInALaterFrameAndEndOfFrameInThisOne) {
    BeginFrame();  // frame 1: what follows runs as Update does, before the frame's RunDue
    Task<> next = WaitNextFrames(trace, "next", 1);
    Task<> end = WaitEndsOfFrame(trace, "end", 1);
    EndFrame();
    // Both waits began in frame 1, yet the next-frame one has not resumed, although RunDue ran
    // after it was started.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"end@1"}));
    Step();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"end@1", "next@2"}));
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_F(AsyncTest, AContinuationThatWaitsAgainIsResumedAtTheNextMatchingPoint) {
    Task<> nexts = WaitNextFrames(trace, "next", 3);
    Task<> ends = WaitEndsOfFrame(trace, "end", 2);
    Task<> fromNext = Alternate(trace, false);
    Task<> fromEnd = Alternate(trace, true);
    // The longest tasks finish in frame 3. The fourth step shows that nothing resumes once more
    // after that.
    Step(4);
    // A NextFrame started during RunDue waits for the next frame; an EndOfFrame started during
    // RunDue comes the same frame, one started during RunEndOfFrame the frame after.
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"next@1", "alternate next@1", "end@1", "alternate end@1", "alternate end@1",
                                        "next@2", "alternate next@2", "alternate next@2", "end@2", "alternate end@2",
                                        "alternate end@2", "next@3", "alternate next@3"}));
    EXPECT_TRUE(nexts.IsCompleted() && ends.IsCompleted() && fromNext.IsCompleted() && fromEnd.IsCompleted());
}

Task<> WaitScaled(float seconds) {
    co_await engine::WaitSeconds(seconds);
}

TEST_F(AsyncTest, ScaledSecondsFollowTheTimeScale) {
    struct Case {
        float timeScale;
        int expectedFrames;
    };
    // 60 frames a second on the simulated clock.
    for (const Case& c : {Case{1.0f, 60}, Case{0.5f, 120}, Case{2.0f, 30}}) {
        time.SetTimeScale(c.timeScale);
        // One scaled second at scale 0.5 takes two clock seconds, so 120 frames at 60 a second.
        // The extra frame allowed below leaves room for rounding in the summed frame times.
        Task<> wait = WaitScaled(1.0f);
        const int frames = StepUntil([&] { return wait.IsCompleted(); }, 1000);
        EXPECT_GE(frames, c.expectedFrames) << "scale " << c.timeScale;
        EXPECT_LE(frames, c.expectedFrames + 1) << "scale " << c.timeScale;
    }

    time.SetTimeScale(0.0f);
    Task<> paused = WaitScaled(0.5f);
    // Ten clock seconds pass without moving scaled time. Once the scale is 1 again, the full half
    // second is still to go: 30 frames.
    Step(600);
    EXPECT_FALSE(paused.IsCompleted());
    time.SetTimeScale(1.0f);
    const int frames = StepUntil([&] { return paused.IsCompleted(); }, 1000);
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);

    Task<> zero = WaitScaled(0.0f);
    // A zero wait still suspends and resumes at the next run, not inside the call.
    EXPECT_FALSE(zero.IsCompleted());
    Step();
    EXPECT_TRUE(zero.IsCompleted());
}

Task<> WaitReal(int64_t milliseconds) {
    co_await engine::WaitRealMilliseconds(milliseconds);
}

TEST_F(AsyncTest, RealMillisecondsRunOnTheSimulatedClockAndIgnoreTheTimeScale) {
    // With scaled time stopped, the wait can end only by following the unscaled clock.
    time.SetTimeScale(0.0f);
    Task<> match = WaitReal(180'000);
    const int frames = StepUntil([&] { return match.IsCompleted(); }, 20'000);
    // Three simulated minutes at 60 frames a second, however fast the frames really run.
    EXPECT_GE(frames, 10'800);
    EXPECT_LE(frames, 10'801);
}

// Takes the predicate by value and hands it on to the wait, so callers may pass a temporary
// lambda. What the lambda refers to must outlive the wait.
Task<> WaitFor(std::function<bool()> predicate, Trace& trace) {
    co_await engine::WaitUntil(std::move(predicate));
    trace.Mark("ready");
}

TEST_F(AsyncTest, WaitUntilChecksAtOnceThenAtEveryRunDue) {
    int checks = 0;
    Task<> already = WaitFor(
        [&] {
            ++checks;
            return true;
        },
        trace);
    // A predicate that is true at its first check doesn't suspend the task, so "ready" is marked
    // in frame 0 with no step.
    EXPECT_TRUE(already.IsCompleted());
    EXPECT_EQ(checks, 1);

    checks = 0;
    bool open = false;
    Task<> later = WaitFor(
        [&] {
            ++checks;
            return open;
        },
        trace);
    Step(3);
    // One check at the co_await and one in each of the three frames.
    EXPECT_EQ(checks, 4);
    BeginFrame();
    open = true;  // set during Update: seen by the same frame's RunDue
    EndFrame();
    EXPECT_EQ(checks, 5);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"ready@0", "ready@4"}));
    // A wait that has ended is off the list, so its predicate is not called again.
    Step(2);
    EXPECT_EQ(checks, 5);
    EXPECT_TRUE(later.IsCompletedSuccessfully());
}

TEST_F(AsyncTest, WaitsStartedByAPredicateDuringRunDueAreCheckedFromTheNextRunDue) {
    int outerChecks = 0;
    int innerChecks = 0;
    std::vector<Task<>> started;
    Task<> outer = WaitFor(
        [&] {
            // The second check comes in frame 1's run, so a new wait is added while the scheduler
            // is going through its list.
            if (++outerChecks == 2) {
                started.push_back(WaitFor([&] { return ++innerChecks >= 3; }, trace));
            }
            return outerChecks >= 4;
        },
        trace);
    // Waits behind the predicate in the list, to show that the list growing in mid-run doesn't
    // make the scheduler miss it.
    Task<> tail = WaitNextFrames(trace, "tail", 3);
    Step();
    EXPECT_EQ(innerChecks, 1);  // its own first check, at the co_await
    // Frame 2 makes outer 3 and inner 2. Frame 3 makes them 4 and 3, so both are ready in the same
    // run.
    Step(2);
    EXPECT_EQ(innerChecks, 3);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"tail@1", "tail@2", "ready@3", "ready@3", "tail@3"}));
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_F(AsyncTest, WhatAPredicateThrowsIsRethrownIntoTheTask) {
    bool fail = false;
    Task<> task = WaitFor(
        [&] {
            if (fail) {
                throw std::runtime_error("predicate broke");
            }
            return false;
        },
        trace);
    Step();
    // The predicate has returned false twice by now, so the throw comes from a check made by the
    // scheduler and not from the co_await in the test body.
    fail = true;
    Step();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    // The exception surfaces at the co_await, so the mark after it is not reached.
    EXPECT_TRUE(trace.lines.empty());
}

Task<> MarkWhenLoaded(Task<int> load, Trace& trace) {
    const int value = co_await std::move(load);
    trace.Mark("loaded " + std::to_string(value));
}

TEST_F(AsyncTest, CallbacksPostedFromAnotherThreadRunOnTheMainThreadAtTheNextDrain) {
    engine::TaskCompletionSource<int> loaded;
    Task<> awaiter = MarkWhenLoaded(loaded.GetTask(), trace);

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            scheduler.MainThread().Post([&] { ranOn.push_back(std::this_thread::get_id()); });
        }
        // Posted last, and the result is set on the main thread. That resumes the awaiter within
        // the drain of frame 1.
        scheduler.MainThread().Post([&] { loaded.TrySetResult(5); });
    });
    // After the join the posts are known to be queued, so an empty ranOn means they are waiting
    // for a drain and not merely late.
    worker.join();
    EXPECT_TRUE(ranOn.empty());
    EXPECT_FALSE(awaiter.IsCompleted());

    Step();
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>(3, mainThread)));
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"loaded 5@1"}));
}

struct DestroyFlag {
    bool* destroyed;
    ~DestroyFlag() { *destroyed = true; }
};

// The flag shows that the frame was destroyed, and the failure after the wait that it was not
// resumed to get there.
Task<> WaitForeverHolding(bool& destroyed) {
    const DestroyFlag flag{&destroyed};
    co_await engine::WaitUntil([] { return false; });
    ADD_FAILURE() << "resumed after its scheduler was destroyed";
}

Task<> AwaitChild(Task<> child, bool& resumed) {
    co_await std::move(child);
    resumed = true;
}

TEST_F(AsyncTest, DestroyingTheSchedulerEndsItsWaitingTasksCanceled) {
    bool destroyed = false;
    bool parentResumed = false;
    // Declared outside the block so that the task can still be questioned after its scheduler is
    // gone.
    Task<> parent;
    {
        engine::Scheduler local(time);
        // Declared after the scheduler and so destroyed before it, which makes the fixture's
        // scheduler current again first.
        const engine::Scheduler::Scope localScope(local);
        parent = AwaitChild(WaitForeverHolding(destroyed), parentResumed);
        // The child alone counts: its parent waits on the child, not on the scheduler.
        EXPECT_EQ(local.WaitingCount(), 1u);
    }
    EXPECT_EQ(engine::Scheduler::Current(), &scheduler);
    EXPECT_TRUE(destroyed);
    // The child's canceled end passes up to the parent, which ends at its co_await without setting
    // parentResumed.
    EXPECT_TRUE(parent.IsCanceled());
    EXPECT_FALSE(parentResumed);
    EXPECT_TRUE(log->Lines().empty());
}

}  // namespace
