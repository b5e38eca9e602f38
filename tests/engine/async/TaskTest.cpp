/*
 * Drives coroutine tasks through eager start, suspension, completion, fault, cancellation and
 * combination. Small coroutines placed among the tests supply the behaviour under test, while the
 * fixture's Step advances frames so that their waits resume. The trace records marks with the step
 * they fell on, and the log receives faults that nobody observed. State is read before and after
 * stepping, so where a Step call stands is part of what is asserted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/AsyncFixture.h"
#include "engine/async/Awaitables.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCanceledError.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAll.h"

namespace {

using asynctest::AsyncTest;
using asynctest::Trace;
using engine::Task;

const std::string UNOBSERVED_BOOM = "Exception: Unobserved task exception: boom";

Task<int> MarkWaitAndReturn(Trace& trace, int value) {
    trace.Mark("start");
    co_await engine::NextFrame();
    trace.Mark("resumed");
    co_return value;
}

Task<int> Immediate(int value) {
    co_return value;
}

Task<std::unique_ptr<int>> MakeBox(int value) {
    co_await engine::NextFrame();
    co_return std::make_unique<int>(value);
}

// The first three awaits find finished tasks, so the mark is written before the caller even
// receives the handle; the wait inside MakeBox is what crosses a frame. The addends 1, 10 and 100
// give 111, so a lost value would show in its own digit. The boxed value is move-only and must be
// moved out of its task.
Task<int> Sum(Trace& trace) {
    const int immediate = co_await Immediate(1);
    const int ready = co_await Task<int>::FromResult(10);
    co_await Task<>::CompletedTask();
    trace.Mark("synchronous part done");
    const std::unique_ptr<int> box = co_await MakeBox(100);
    co_return immediate + ready + *box;
}

// The flag picks when the fault arises: false throws before the caller holds a handle, true throws
// one frame later, while someone may already be waiting.
Task<> Fail(bool suspendFirst) {
    if (suspendFirst) {
        co_await engine::NextFrame();
    }
    throw std::runtime_error("boom");
}

Task<> CatchChildFault(bool suspendFirst, std::string& caught) {
    try {
        co_await Fail(suspendFirst);
    } catch (const std::runtime_error& error) {
        caught = error.what();
    }
}

TEST_F(AsyncTest, EagerStartRunsUntilTheFirstSuspension) {
    Task<int> task = MarkWaitAndReturn(trace, 7);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start@0"}));
    EXPECT_EQ(task.Status(), engine::TaskStatus::Running);
    EXPECT_FALSE(task.IsCompleted());
    // Asking a running task for its result throws instead of blocking, since the frame that would
    // finish it could not run meanwhile.
    EXPECT_THROW(task.Result(), std::logic_error);

    Step();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start@0", "resumed@1"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 7);
}

TEST_F(AsyncTest, AwaitingFinishedTasksDoesNotSuspendAndValuesMoveOut) {
    Task<int> task = Sum(trace);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"synchronous part done@0"}));
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_EQ(task.Result(), 111);

    Task<int> immediate = Immediate(5);
    EXPECT_TRUE(immediate.IsCompletedSuccessfully());
    EXPECT_EQ(immediate.Result(), 5);
}

TEST_F(AsyncTest, AFaultReachesTheAwaiterAndIsNotLogged) {
    // With false the child has already faulted when it is awaited; with true the parent is
    // suspended and receives the exception on resumption. Both paths have to end in the same
    // catch.
    for (const bool suspendFirst : {false, true}) {
        std::string caught;
        Task<> parent = CatchChildFault(suspendFirst, caught);
        Step();
        EXPECT_EQ(caught, "boom") << "suspendFirst=" << suspendFirst;
        EXPECT_TRUE(parent.IsCompletedSuccessfully());
    }
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(AsyncTest, AFaultNobodyAwaitsIsLoggedOnceWhenTheTaskFinishesWithoutAHandle) {
    Fail(true);  // dropped while running
    EXPECT_TRUE(log->Lines().empty());
    Step();
    // Dropping the handle did not stop the coroutine: it resumed in this step, threw, and was
    // reported because no handle was left to observe it.
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{UNOBSERVED_BOOM}));

    Fail(false);  // faulted before the handle was dropped
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{UNOBSERVED_BOOM, UNOBSERVED_BOOM}));
    Step(3);
    // Further frames add nothing, so the two lines stand for two faults, each reported a single
    // time.
    EXPECT_EQ(log->Lines().size(), 2u);
}

TEST_F(AsyncTest, AKeptFaultIsLoggedWhenItsHandleGoesUnlessObserved) {
    {
        Task<> kept = Fail(true);
        Step();
        EXPECT_TRUE(kept.IsFaulted());
        // While a handle exists the fault may still be observed, so reporting waits until the
        // scope ends.
        EXPECT_TRUE(log->Lines().empty());
    }
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{UNOBSERVED_BOOM}));

    {
        Task<> byResult = Fail(true);
        Task<> byException = Fail(true);
        Step();
        // Rethrowing through Result and reading through Exception both count as observing the
        // fault.
        EXPECT_THROW(byResult.Result(), std::runtime_error);
        EXPECT_NE(byException.Exception(), nullptr);
        // The observed state has to travel with the moves: byResult passes its task to moved,
        // which then replaces the one byException held. Neither the replaced task nor the moved
        // one may log, so the count stays at the 1 from the block above.
        Task<> moved = std::move(byResult);
        byException = std::move(moved);
    }
    EXPECT_EQ(log->Lines().size(), 1u);
}

TEST(TaskWithoutSchedulerTest, FrameWaitsFailLoudlyIntoTheTask) {
    ASSERT_EQ(engine::Scheduler::Current(), nullptr);
    Task<std::unique_ptr<int>> task = MakeBox(1);
    // No scheduler exists to take the wait, so the task has faulted by the time the call returns.
    // This check matters because Result also throws logic_error on a task that is merely running.
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::logic_error);
}

Task<> AwaitTwice(Task<int>& shared, std::string& error) {
    try {
        co_await shared;
    } catch (const std::logic_error& e) {
        error = e.what();
    }
}

Task<> AwaitEmpty(std::string& error) {
    Task<int> empty;
    try {
        co_await empty;
    } catch (const std::logic_error& e) {
        error = e.what();
    }
}

TEST_F(AsyncTest, MisusedAwaitsThrowIntoTheAwaitingTask) {
    std::string emptyError;
    // The coroutine catches the error without suspending, so the string is filled before this call
    // returns and the handle can be dropped.
    AwaitEmpty(emptyError);
    EXPECT_FALSE(emptyError.empty());

    Task<int> shared = MarkWaitAndReturn(trace, 3);
    std::string firstError;
    std::string secondError;
    Task<> first = AwaitTwice(shared, firstError);
    // A pending task accepts one awaiter. The second gets a logic_error at once and finishes,
    // while the first stays registered and completes normally after the step.
    Task<> second = AwaitTwice(shared, secondError);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(secondError.empty());
    Step();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(firstError.empty());
    EXPECT_EQ(shared.Result(), 3);
}

Task<int> WaitFrames(int frames, int value) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame();
    }
    co_return value;
}

Task<int> FailAfter(int frames, const char* what) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame();
    }
    throw std::runtime_error(what);
}

TEST_F(AsyncTest, WhenAllKeepsTheOrderAndRethrowsTheFirstFaultAfterAllFinished) {
    std::vector<Task<int>> tasks;
    tasks.push_back(WaitFrames(3, 1));
    tasks.push_back(WaitFrames(1, 2));
    tasks.push_back(Immediate(3));
    Task<std::vector<int>> all = engine::WhenAll(std::move(tasks));
    // The waits last 3, 1 and 0 frames, so the whole is done at step 3, the longest of them.
    // Results follow the input order, not the order of finishing.
    EXPECT_EQ(StepUntil([&] { return all.IsCompleted(); }, 10), 3);
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

    std::vector<Task<int>> failing;
    failing.push_back(WaitFrames(4, 1));
    failing.push_back(FailAfter(2, "second"));
    failing.push_back(FailAfter(1, "third"));
    Task<std::vector<int>> faulted = engine::WhenAll(std::move(failing));
    // The faults arise at steps 1 and 2, yet completion waits for the healthy task at step 4. The
    // fault rethrown is chosen by position, hence "second" although "third" was thrown earlier.
    EXPECT_EQ(StepUntil([&] { return faulted.IsCompleted(); }, 10), 4);
    try {
        faulted.Result();
        ADD_FAILURE() << "no fault";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "second");
    }
    // The fault that was not rethrown counts as observed too.
    EXPECT_TRUE(log->Lines().empty());

    // With nothing to wait for, the combined task is finished on return.
    std::vector<Task<>> none;
    EXPECT_TRUE(engine::WhenAll(std::move(none)).IsCompletedSuccessfully());
}

// The task is taken by value so that the coroutine itself holds the handle across the suspension.
Task<> AwaitSource(Task<int> task, Trace& trace) {
    const int value = co_await std::move(task);
    trace.Mark("got " + std::to_string(value));
}

TEST_F(AsyncTest, ACompletionSourceResumesItsAwaiterAndCancelsItWhenDroppedUnfinished) {
    engine::TaskCompletionSource<int> source;
    Task<> awaiter = AwaitSource(source.GetTask(), trace);
    Step();
    EXPECT_FALSE(awaiter.IsCompleted());
    EXPECT_TRUE(source.TrySetResult(42));
    EXPECT_FALSE(source.TrySetResult(43));
    // The awaiter ran inside TrySetResult: the mark carries step 1 with no further Step call. The
    // refused 43 left no trace.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"got 42@1"}));
    EXPECT_TRUE(awaiter.IsCompletedSuccessfully());

    auto dropped = std::make_unique<engine::TaskCompletionSource<int>>();
    Task<int> droppedTask = dropped->GetTask();
    Task<> orphan = AwaitSource(dropped->GetTask(), trace);
    // Destroying the unfinished source cancels both tasks obtained from it. The cancellation
    // passes on into orphan, which ends canceled rather than faulted, so it neither writes a mark
    // nor logs anything.
    dropped.reset();
    EXPECT_TRUE(droppedTask.IsCanceled());
    EXPECT_TRUE(orphan.IsCanceled());
    EXPECT_THROW(droppedTask.Result(), engine::TaskCanceledError);
    EXPECT_EQ(trace.lines.size(), 1u);
    EXPECT_TRUE(log->Lines().empty());
}

}  // namespace
