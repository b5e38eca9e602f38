/*
 * Checks what cancelling does to tasks in different states: waiting on the scheduler, awaiting
 * another task, due in the current run, or running. A task starts when its coroutine is called and
 * runs to its first wait. It is tied to a source by taking a token, or an object with
 * GetCancellationToken, as an argument. Cancelling then ends it at its wait and destroys its
 * locals. Tests step the fixture's frames and compare the trace, the scheduler's waiting count and
 * the log, which stays empty for plain cancellation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/AsyncFixture.h"
#include "engine/async/Awaitables.h"
#include "engine/async/CancellationSource.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCanceledError.h"
#include "engine/async/TaskCompletionSource.h"

namespace {

using asynctest::AsyncTest;
using asynctest::Trace;
using engine::CancellationSource;
using engine::CancellationToken;
using engine::SchedulerWait;
using engine::Task;

// Lives as a coroutine local, so the flag turns true when the coroutine's frame is torn down, even
// if the body never runs on past its wait.
struct DestroyFlag {
    bool* destroyed;
    ~DestroyFlag() { *destroyed = true; }
};

// The token has no name because the body doesn't read it: passing it is enough to tie the task to
// the source.
Task<> WaitWithToken(CancellationToken, std::function<SchedulerWait()> makeWait, Trace& trace, bool& localDestroyed) {
    const DestroyFlag local{&localDestroyed};
    trace.Mark("before");
    co_await makeWait();
    trace.Mark("after");
}

TEST_F(AsyncTest, ACancelledTokenArgumentEndsAWaitingTaskQuietlyAtOnce) {
    struct Case {
        const char* name;
        std::function<SchedulerWait()> makeWait;
    };
    // Shared by the loop because the predicate case captures it by reference. It is reset for each
    // case.
    int predicateChecks = 0;
    const std::vector<Case> cases = {
        {"next frame", [] { return engine::NextFrame(); }},
        {"end of frame", [] { return engine::EndOfFrame(); }},
        {"scaled seconds", [] { return engine::WaitSeconds(1000.0f); }},
        {"real milliseconds", [] { return engine::WaitRealMilliseconds(1'000'000); }},
        {"predicate", [&] { return engine::WaitUntil([&] { return ++predicateChecks > 100; }); }},
    };
    for (const Case& c : cases) {
        trace.lines.clear();
        predicateChecks = 0;
        CancellationSource source;
        bool localDestroyed = false;
        // Earlier cases have stepped the clock, so the expected mark is worked out from the
        // current frame: before@0 for the first case, before@1 for the next.
        const std::string before = "before@" + std::to_string(time.FrameCount() - 1);
        Task<> task = WaitWithToken(source.Token(), c.makeWait, trace, localDestroyed);
        // No frame runs between this and the checks below, so the task must be ended, its local
        // destroyed and its wait removed inside Cancel itself.
        source.Cancel();
        EXPECT_TRUE(task.IsCanceled()) << c.name;
        EXPECT_TRUE(localDestroyed) << c.name;
        EXPECT_EQ(scheduler.WaitingCount(), 0u) << c.name;
        // The predicate case has had its first check at the co_await, so this is 1 there and 0 in
        // the others. A further check during the step would show that the wait was still listed.
        const int checksBefore = predicateChecks;
        Step();
        EXPECT_EQ(predicateChecks, checksBefore) << c.name;
        EXPECT_EQ(trace.lines, (std::vector<std::string>{before})) << c.name;
        EXPECT_THROW(task.Result(), engine::TaskCanceledError) << c.name;
    }
    EXPECT_TRUE(log->Lines().empty());
}

// Stands for a component: its source is cancelled when it is destroyed.
struct Owner {
    CancellationSource source;
    std::vector<int> values{1, 2, 3};
    std::vector<int>* seen;

    explicit Owner(std::vector<int>* seenValues) : seen(seenValues) {}
    // The destructor body runs before the members are destroyed, so waiting coroutines are ended
    // while values is still alive.
    ~Owner() { source.Cancel(); }
    CancellationToken GetCancellationToken() const { return source.Token(); }

    // Takes no token: as a member coroutine it is tied to its object, through
    // GetCancellationToken.
    Task<> Run() {
        while (true) {
            co_await engine::NextFrame();
            seen->push_back(values.front());  // reads freed memory if it ever resumes after ~Owner
        }
    }
};

// A free function that takes the object by reference is tied to it in the same way as a member.
Task<> RunFromOutside(const Owner& owner, std::vector<int>& seen) {
    co_await engine::NextFrame();
    seen.push_back(owner.values.back());
}

TEST_F(AsyncTest, ACoroutineOfADestroyedObjectNeverResumes) {
    std::vector<int> seen;
    auto owner = std::make_unique<Owner>(&seen);
    Task<> member = owner->Run();
    Task<> outside = RunFromOutside(*owner, seen);
    // Frame 1 resumes the member (1), then the outside task (3), which finishes. Frame 2 resumes
    // the member again (1).
    Step(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 1}));
    EXPECT_TRUE(outside.IsCompletedSuccessfully());

    Task<> again = RunFromOutside(*owner, seen);
    // Both tasks are waiting on the next frame here. The steps that follow would add to seen if
    // either were still listed.
    owner.reset();
    Step(3);
    EXPECT_TRUE(member.IsCanceled());
    EXPECT_TRUE(again.IsCanceled());
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 1}));
    EXPECT_TRUE(log->Lines().empty());
}

// Takes no token, so cancelling whoever awaits it has no hold on it.
Task<int> Child(Trace& trace, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame();
    }
    trace.Mark("child done");
    co_return 1;
}

// Owns the child handle it is given. Its two marks show whether it got as far as the await and
// whether it came back from it.
Task<> Parent(CancellationToken, Task<int> child, Trace& trace) {
    trace.Mark("parent awaits");
    co_await std::move(child);
    trace.Mark("parent resumed");
}

TEST_F(AsyncTest, ATaskCancelledWhileAwaitingAChildEndsAtOnceAndTheChildRunsOn) {
    CancellationSource parentSource;
    // The child is an argument, so it starts first and is already waiting when the parent marks
    // its await in frame 0.
    Task<> parent = Parent(parentSource.Token(), Child(trace, 2), trace);
    Step();
    parentSource.Cancel();
    EXPECT_TRUE(parent.IsCanceled());
    // The child needs two frames and has had one. It finishes in frame 2 although the parent that
    // held its handle is gone.
    Step();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"parent awaits@0", "child done@2"}));

    // The awaited task forgets its cancelled awaiter: another may await it, and only that one
    // resumes when it finishes.
    trace.lines.clear();
    // Both GetTask calls refer to this one completion, which lets a second task await it after the
    // first was cancelled.
    engine::TaskCompletionSource<int> source;
    CancellationSource firstSource;
    Task<> first = Parent(firstSource.Token(), source.GetTask(), trace);
    firstSource.Cancel();
    Task<> second = Parent({}, source.GetTask(), trace);
    // Completing the source resumes the awaiter inside this call, so the last mark carries frame 2
    // with no step in between.
    source.TrySetResult(1);
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"parent awaits@2", "parent awaits@2", "parent resumed@2"}));
    EXPECT_TRUE(log->Lines().empty());
}

// Its mark sits after the wait, so it must be missing from the trace when the token is cancelled.
Task<int> Counted(CancellationToken, Trace& trace) {
    co_await engine::NextFrame();
    trace.Mark("counted child resumed");
    co_return 1;
}

TEST_F(AsyncTest, AnAwaiterOfACanceledTaskEndsCanceledToo) {
    CancellationSource childSource;
    // The parent gets an empty token, so a cancelled end can reach it only through the child.
    Task<> parent = Parent({}, Counted(childSource.Token(), trace), trace);
    childSource.Cancel();
    Step();
    EXPECT_TRUE(parent.IsCanceled());

    // Awaiting a task that is canceled already ends the awaiter at that point.
    Task<int> canceled = Counted(childSource.Token(), trace);
    // This token was cancelled before the task began. The task still ends canceled, without
    // reaching the mark after its wait.
    Step();
    ASSERT_TRUE(canceled.IsCanceled());
    // The parent's body still starts and marks its await in frame 2. It ends at the co_await, not
    // before it.
    Task<> late = Parent({}, std::move(canceled), trace);
    EXPECT_TRUE(late.IsCanceled());
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"parent awaits@0", "parent awaits@2"}));
    EXPECT_TRUE(log->Lines().empty());
}

Task<> CancelOther(CancellationSource& other, Trace& trace) {
    co_await engine::NextFrame();
    trace.Mark("first");
    other.Cancel();
}

Task<> SecondInLine(CancellationToken, Trace& trace) {
    co_await engine::NextFrame();
    trace.Mark("second");
}

TEST_F(AsyncTest, ATaskCancelledByAnEarlierContinuationOfTheSameRunDoesNotResume) {
    CancellationSource source;
    // Start order is resume order here: both tasks fall due in frame 1 and this one goes first, so
    // the cancel lands while the second is due but not yet resumed.
    Task<> first = CancelOther(source, trace);
    Task<> second = SecondInLine(source.Token(), trace);
    Step();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCanceled());
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"first@1"}));
}

// Reads its token by hand at the top of each round, and is also tied to it as an argument.
Task<> CheckInLoop(CancellationToken token, int& iterations) {
    while (true) {
        token.ThrowIfCancellationRequested();
        ++iterations;
        co_await engine::NextFrame();
    }
}

Task<> FailLater() {
    co_await engine::NextFrame();
    throw std::runtime_error("lost");
}

TEST_F(AsyncTest, CancellationFromInsideTheBodyIsQuietButAFaultLostWithItsAwaiterIsLogged) {
    CancellationSource source;
    int iterations = 0;
    Task<> loop = CheckInLoop(CancellationToken(), iterations);  // never cancelled: ends with the scheduler
    Task<> tied = CheckInLoop(source.Token(), iterations);
    // Both loops ran one round up to their first wait as soon as they were called.
    EXPECT_EQ(iterations, 2);
    source.Cancel();
    Step();
    EXPECT_TRUE(tied.IsCanceled());
    EXPECT_FALSE(loop.IsCompleted());
    EXPECT_TRUE(log->Lines().empty());

    CancellationSource parentSource;
    Task<> parent = Parent(parentSource.Token(), Task<int>(), trace);
    EXPECT_TRUE(parent.IsFaulted());  // an empty task cannot be awaited
    EXPECT_THROW(parent.Result(), std::logic_error);

    // The lambda captures nothing, so the coroutine depends on its own arguments and not on the
    // lambda object staying alive.
    const auto awaitFault = [](CancellationToken, Task<> child) -> Task<> { co_await std::move(child); };
    Task<> lost = awaitFault(parentSource.Token(), FailLater());
    // Cancelling takes the awaiter away but not the child. FailLater throws in the next frame with
    // nobody left to receive it, so the error goes to the log.
    parentSource.Cancel();
    Step();
    EXPECT_TRUE(lost.IsCanceled());
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{"Exception: Unobserved task exception: lost"}));
}

Task<> Tick(CancellationToken, Trace& trace, std::string name) {
    while (true) {
        co_await engine::NextFrame();
        trace.Mark(name);
    }
}

// Tied to two sources: cancelling either one is enough to end it, as the test does with the second
// while the first is an empty token.
Task<> TickTwoTokens(CancellationToken, CancellationToken, Trace& trace, std::string name) {
    while (true) {
        co_await engine::NextFrame();
        trace.Mark(name);
    }
}

Task<> WaitLong(CancellationToken) {
    co_await engine::WaitSeconds(1000.0f);
}

TEST_F(AsyncTest, CancellingWaitsBetweenAndDuringRunsTakesOutExactlyThoseTasks) {
    // Long waits are kept, so each RunDue moves them down the list; tickers are due every frame
    // and wait again, and a predicate starts a wait while the run reads the list.
    CancellationSource tick0;
    CancellationSource long1;
    CancellationSource tick2;
    CancellationSource long3;
    CancellationSource long4;
    CancellationSource spawned;
    CancellationSource second;
    Task<> t0 = Tick(tick0.Token(), trace, "tick0");
    Task<> l1 = WaitLong(long1.Token());
    Task<> t2 = Tick(tick2.Token(), trace, "tick2");
    Task<> l3 = WaitLong(long3.Token());
    Task<> l4 = WaitLong(long4.Token());
    Task<> two = TickTwoTokens({}, second.Token(), trace, "two");
    int checks = 0;
    Task<> spawn;
    // The predicate refers to the coroutine's own parameters, which live in its frame for as long
    // as it waits.
    const auto spawner = [](Trace& t, int& n, Task<>& started, CancellationToken token) -> Task<> {
        co_await engine::WaitUntil([&] {
            // The first check happens at the co_await (n is 1). The second comes in frame 1's run,
            // where it starts a ticker and, by returning true, ends this wait.
            if (++n == 2) {
                started = Tick(token, t, "spawned");
            }
            return n == 2;
        });
    };
    Task<> spawning = spawner(trace, checks, spawn, spawned.Token());
    // Three long waits, two tickers, the two-token ticker and the spawner make seven.
    EXPECT_EQ(scheduler.WaitingCount(), 7u);
    Step();
    // The spawned ticker began waiting during this run, so its first mark would not come before
    // frame 2.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"tick0@1", "tick2@1", "two@1"}));

    trace.lines.clear();
    long3.Cancel();
    second.Cancel();
    spawned.Cancel();
    EXPECT_TRUE(l3.IsCanceled());
    EXPECT_TRUE(two.IsCanceled());
    EXPECT_TRUE(spawn.IsCanceled());
    // The spawner finished and its ticker took its place, so there were still seven. Three cancels
    // leave tick0, long1, tick2 and long4.
    EXPECT_EQ(scheduler.WaitingCount(), 4u);
    Step();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"tick0@2", "tick2@2"}));

    trace.lines.clear();
    // One long wait and one ticker go, from different positions in the list. The remaining ticker
    // must still be found and resumed.
    long4.Cancel();
    tick2.Cancel();
    Step();
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"tick0@3"}));
    EXPECT_FALSE(l1.IsCompleted());
    EXPECT_EQ(scheduler.WaitingCount(), 2u);
    tick0.Cancel();
    long1.Cancel();
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
    EXPECT_TRUE(log->Lines().empty());
}

// Waits, marks, runs `then`, and waits once more.
Task<> WaitTwice(CancellationToken, std::function<SchedulerWait()> makeWait, std::function<void()> then, Trace& trace,
                 std::string name, bool& localDestroyed) {
    const DestroyFlag local{&localDestroyed};
    co_await makeWait();
    trace.Mark(name);
    then();
    co_await makeWait();
    trace.Mark(name + " again");
}

TEST_F(AsyncTest, ACancellationFromInsideARunEndsTheTasksItReachesAtOnce) {
    // The middle task cancels its own token and those of the tasks before and after it: from
    // its predicate, or from its body before it waits again. The task before is then either
    // due and not yet resumed (predicate) or waiting again (body); the one after is due.
    struct Case {
        const char* name;
        std::function<SchedulerWait()> makeWait;
        bool fromPredicate;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"predicate", [] { return engine::NextFrame(); }, true, {"bystander"}},
        {"next frame", [] { return engine::NextFrame(); }, false, {"earlier", "middle", "bystander"}},
        {"end of frame", [] { return engine::EndOfFrame(); }, false, {"earlier", "middle", "bystander"}},
    };
    for (const Case& c : cases) {
        trace.lines.clear();
        CancellationSource earlier;
        CancellationSource middle;
        CancellationSource later;
        // Indexed in start order: earlier, middle, later, bystander. The last has no token and
        // must come through untouched.
        bool flags[4] = {false, false, false, false};
        const auto cancelAll = [&] {
            middle.Cancel();
            earlier.Cancel();
            later.Cancel();
        };
        int checks = 0;
        const auto cancellingPredicate = [&] {
            return engine::WaitUntil([&] {
                if (++checks == 2) {  // the first check is the synchronous one
                    cancelAll();
                }
                // The predicate does not become true, so cancellation is what ends the middle
                // task's wait in this case.
                return false;
            });
        };
        const std::function<SchedulerWait()> middleWait =
            c.fromPredicate ? std::function<SchedulerWait()>(cancellingPredicate) : c.makeWait;
        const auto middleThen = [&] {
            cancelAll();
            // The body is still executing inside this call, so its locals must survive the cancel.
            // They go when it reaches its second co_await.
            EXPECT_FALSE(flags[1]) << "a running task ends at its next wait";
        };
        const auto nothing = [] {};
        Task<> first = WaitTwice(earlier.Token(), c.makeWait, nothing, trace, "earlier", flags[0]);
        Task<> second = WaitTwice(middle.Token(), middleWait, middleThen, trace, "middle", flags[1]);
        Task<> third = WaitTwice(later.Token(), c.makeWait, nothing, trace, "later", flags[2]);
        Task<> bystander = WaitTwice({}, c.makeWait, nothing, trace, "bystander", flags[3]);
        Step();
        // Frame numbers are cut off because they grow from case to case while the expected order
        // of names does not.
        std::vector<std::string> names;
        for (const std::string& line : trace.lines) {
            names.push_back(line.substr(0, line.find('@')));
        }
        // In the predicate case the cancel comes before earlier is resumed, so only the bystander
        // marks. In the body cases earlier and middle have marked by then, and later is stopped
        // while due.
        EXPECT_EQ(names, c.expected) << c.name;
        EXPECT_TRUE(first.IsCanceled() && second.IsCanceled() && third.IsCanceled()) << c.name;
        EXPECT_TRUE(flags[0] && flags[1] && flags[2] && !flags[3]) << c.name;
        EXPECT_EQ(scheduler.WaitingCount(), 1u) << c.name;
        // Finishes the bystander's second wait, so nothing from this case is still waiting when
        // the next begins or its captured locals go away.
        Step();
        EXPECT_TRUE(bystander.IsCompletedSuccessfully()) << c.name;
    }
    EXPECT_TRUE(log->Lines().empty());
}

TEST(CancellationTokenTest, CallbacksRunOnceInOrderAndOnlyWhileRegistered) {
    const CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    bool ranOnNone = false;
    // Registering on a token without a source is allowed and has no effect: the callback is not
    // run.
    const engine::CancellationRegistration onNone = none.Register([&] { ranOnNone = true; });

    CancellationSource source;
    const CancellationToken token = source.Token();
    std::vector<std::string> calls;
    engine::CancellationRegistration removedEarly = token.Register([&] { calls.push_back("removed early"); });
    // Declared ahead of the callback that captures them by reference. They are filled in later:
    // one below, the other while Cancel is running.
    engine::CancellationRegistration removedByFirst;
    engine::CancellationRegistration addedByFirst;
    const engine::CancellationRegistration first = token.Register([&] {
        calls.push_back("first");
        removedByFirst.Dispose();
        addedByFirst = token.Register([&] { calls.push_back("added during cancel"); });
    });
    removedByFirst = token.Register([&] { calls.push_back("removed by first"); });
    const engine::CancellationRegistration last = token.Register([&] { calls.push_back("last"); });
    removedEarly.Dispose();

    // The second call finds the source already cancelled and must not run the callbacks again.
    source.Cancel();
    source.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), engine::TaskCanceledError);
    // A callback disposed of during the cancel is skipped. One added during it runs right away,
    // ahead of "last", which was registered before it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added during cancel", "last"}));
    EXPECT_FALSE(ranOnNone);
}

}  // namespace
