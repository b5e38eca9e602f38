/*
 * Covers a log sink that keeps a bounded number of recent lines, and the text of a frame-rate and
 * memory overlay.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Utils/Debug/Console/RecentLogLines.h"
#include "Utils/Debug/Overlay/FramesAndMemoryOverlay.h"
#include "engine/core/Log.h"
#include "engine/testing/LogCapture.h"

namespace {

using GRVN::Utils::Debug::Console::RecentLogLines;

TEST(RecentLogLinesTest, KeepsTheLastLinesWithTheirLevels) {
    engine::testing::LogCapture quiet;
    // With room for two lines, the third message pushes out "one".
    auto lines = std::make_shared<RecentLogLines>(2);
    engine::Log::AddSink(lines);
    engine::Log::Info("one");
    engine::Log::Warning("two");
    engine::Log::Error("three");
    // Sinks are registered through static calls, so this one is taken out before the test ends.
    engine::Log::RemoveSink(lines);
    EXPECT_EQ(lines->Lines(), (std::vector<std::string>{"[Warning] two", "[Error] three"}));
}

TEST(FramesAndMemoryOverlayTest, DescribesTheFrameRateAndTheMemoryWhereKnown) {
    using GRVN::Utils::Debug::Overlay::FramesAndMemoryOverlay;
    EXPECT_EQ(FramesAndMemoryOverlay::Describe(59.94f, 3 * 1024 * 1024), "FPS: 59.9  Memory: 3.0 MB");
    EXPECT_EQ(FramesAndMemoryOverlay::Describe(30.0f, std::nullopt), "FPS: 30.0");
    // A missing reading becomes 0 and fails, so the platform running the test must report its
    // memory.
    EXPECT_TRUE(FramesAndMemoryOverlay::ResidentBytes().value_or(0) > 0);
}

}  // namespace
