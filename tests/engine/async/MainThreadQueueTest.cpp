/*
 * Checks the queue that carries callbacks from other threads to the one that drains it. Post
 * stores a callback and Drain runs what was stored when it began, in posting order within a
 * thread. Errors thrown by a callback go to the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/AsyncFixture.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/core/Log.h"

namespace {

TEST(MainThreadQueueTest, PostsFromManyThreadsRunOnTheDrainingThreadInEachThreadsOrder) {
    engine::MainThreadQueue queue;
    constexpr int THREADS = 4;
    constexpr int POSTS = 500;
    // Needs no lock: workers only post, and the lists are written during Drain on this thread.
    std::vector<std::vector<int>> seen(THREADS);
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t) {
        workers.emplace_back([&queue, &seen, t] {
            for (int i = 0; i < POSTS; ++i) {
                queue.Post([&seen, t, i] { seen[static_cast<size_t>(t)].push_back(i); });
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    // The workers have been joined, so the count is final: 4 times 500 is 2000, with none run yet.
    EXPECT_EQ(queue.PendingCount(), static_cast<size_t>(THREADS * POSTS));
    queue.Drain();
    for (const std::vector<int>& values : seen) {
        // Must stop the test on a mismatch, since the loop below indexes up to POSTS.
        ASSERT_EQ(values.size(), static_cast<size_t>(POSTS));
        for (int i = 0; i < POSTS; ++i) {
            EXPECT_EQ(values[static_cast<size_t>(i)], i);
        }
    }
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(MainThreadQueueTest, PostsDuringADrainWaitAndAThrowingCallbackDoesNotStopTheOthers) {
    const auto log = std::make_shared<asynctest::LogCapture>();
    engine::Log::SetConsoleEnabled(false);
    // Installed by hand because this test doesn't use the async fixture, and removed again at the
    // end.
    engine::Log::AddSink(log);

    engine::MainThreadQueue queue;
    std::vector<std::string> calls;
    queue.Post([&] {
        calls.push_back("first");
        queue.Post([&] { calls.push_back("posted while draining"); });
    });
    queue.Post([] { throw std::runtime_error("callback broke"); });
    queue.Post([&] { calls.push_back("after the throw"); });
    // The callback posted by "first" stays queued for the second Drain. Running it here would let
    // a callback that reposts itself keep a drain going.
    queue.Drain();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "after the throw"}));
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{"Exception: Main-thread callback failed: callback broke"}));
    queue.Drain();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "after the throw", "posted while draining"}));

    engine::Log::RemoveSink(log);
    engine::Log::SetConsoleEnabled(true);
}

}  // namespace
