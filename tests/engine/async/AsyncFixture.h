#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Time.h"

namespace asynctest {

// Collects the log lines written while it is installed.
class LogCapture final : public engine::ILogSink {
public:
    void Write(const engine::LogEntry& entry) override {
        std::lock_guard lock(m_mutex);
        m_lines.push_back(std::string(engine::LogLevelName(entry.level)) + ": " + entry.text);
    }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// What the test coroutines did, each step marked with the frame it happened in, counted from
// the fixture's first frame as frame 0.
struct Trace {
    const engine::Time& time;
    std::vector<std::string> lines;

    void Mark(const std::string& what) { lines.push_back(what + "@" + std::to_string(time.FrameCount() - 1)); }
};

// The application's frame reduced to what coroutines see. Frame 0 has run when a test starts;
// the test body sits between frames (still in frame 0) unless it calls BeginFrame, runs
// code as Update would, then EndFrame. Step runs whole frames.
class AsyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::Log::AddSink(log);
        Step();
    }
    void TearDown() override {
        engine::Log::RemoveSink(log);
        engine::Log::SetConsoleEnabled(true);
    }

    void BeginFrame() {
        clock.AdvanceFrame();
        time.BeginFrame();
    }
    void EndFrame() {
        scheduler.DrainMainThreadQueue();
        scheduler.RunDue();
        scheduler.RunEndOfFrame();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            BeginFrame();
            EndFrame();
        }
    }
    // Steps until `done` holds; the number of frames it took, or -1 after `limit` frames.
    template <typename F>
    int StepUntil(F done, int limit) {
        for (int frames = 0; frames < limit; ++frames) {
            if (done()) {
                return frames;
            }
            Step();
        }
        return done() ? limit : -1;
    }

    std::shared_ptr<LogCapture> log = std::make_shared<LogCapture>();
    engine::SimulatedClock clock;
    engine::Time time{clock};
    engine::Scheduler scheduler{time};
    engine::Scheduler::Scope scope{scheduler};
    Trace trace{time, {}};
};

}  // namespace asynctest
