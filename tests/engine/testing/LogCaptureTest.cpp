/*
 * Checks that a LogCapture records what is logged between its construction and its destruction, in
 * order and with levels, and that lines written by several threads at once are all counted. The
 * first test copies the lines out while the capture is alive and compares them after it has gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/testing/LogCapture.h"

namespace {

using engine::Log;
using engine::LogLevel;
using engine::testing::LogCapture;

TEST(LogCaptureTest, CapturesOnlyWhileAlive) {
    Log::Info("before");
    std::vector<std::string> lines;
    {
        LogCapture capture;
        Log::Info("first");
        Log::Error("second: file '/tmp/x' is broken");
        Log::Warning("third");
        lines = capture.Lines();
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "'/tmp/x'"));
        EXPECT_FALSE(capture.Contains(LogLevel::Warning, "'/tmp/x'"));
        EXPECT_EQ(capture.Count(LogLevel::Info), 1);
        EXPECT_EQ(capture.Entries().at(2).level, LogLevel::Warning);
        capture.Clear();
        EXPECT_TRUE(capture.Entries().empty());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second: file '/tmp/x' is broken", "third"}));
    LogCapture later;
    EXPECT_TRUE(later.Lines().empty());
}

TEST(LogCaptureTest, TakesLinesFromOtherThreads) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 50; ++i) {
                Log::Warning("worker");
            }
        });
    }
    // The joins must come before the count: 4 threads of 50 warnings give exactly 200 once all
    // have finished.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 200);
}

}  // namespace
