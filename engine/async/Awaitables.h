#pragma once

#include <cstdint>
#include <functional>

#include "engine/async/SchedulerWait.h"

namespace engine {

// The frame and time waits of a task, resumed by the current Scheduler. Apart from WaitUntil,
// each suspends at least until the first RunDue of a later frame (a higher Time::FrameCount())
// than the one it started in; "before the first frame" counts as frame 0.

// Resumes at the first RunDue of a later frame.
SchedulerWait NextFrame();
// Resumes at this frame's RunEndOfFrame; started during RunEndOfFrame or after it, at the next
// frame's.
SchedulerWait EndOfFrame();
// Resumes once Time::TimeSinceStart() has advanced by the given scaled seconds: a time scale of
// 0 holds it.
SchedulerWait WaitSeconds(float scaledSeconds);
// Resumes once the clock's real time has advanced by the given milliseconds. On the simulated
// clock this is simulated time: a three-minute wait takes three minutes' worth of frames.
SchedulerWait WaitRealMilliseconds(int64_t milliseconds);
// Checked once at once (true: no suspension), then at every RunDue until true. What the
// predicate throws is rethrown into the task. Not checked again once the task is cancelled.
SchedulerWait WaitUntil(std::function<bool()> predicate);

}  // namespace engine
