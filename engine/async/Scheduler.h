#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/async/MainThreadQueue.h"

namespace engine {

class SchedulerWait;
class Time;

namespace detail {
class TaskPromiseBase;
}

// Holds the tasks suspended on frame and time waits and resumes them on the main thread. The
// application calls, each frame, DrainMainThreadQueue() then RunDue() at the "coroutine
// continuations that are due" point and RunEndOfFrame() at the "end-of-frame waits" point.
//
// The waits find their scheduler through Current(): the thread's scheduler, set by a Scope
// (each Run*/Drain call sets itself for its duration). A task whose token is cancelled ends
// Canceled at the next RunDue (or RunEndOfFrame for an end-of-frame wait) instead of
// resuming; its predicate is not checked again. Destroying the scheduler ends every task still
// waiting on it Canceled; it must not be destroyed from inside one of its runs. Main thread only.
class Scheduler {
public:
    explicit Scheduler(const Time& time);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // The scheduler current on this thread, or null.
    static Scheduler* Current();

    // Makes a scheduler current for its lifetime and restores the previous one after.
    class Scope {
    public:
        explicit Scope(Scheduler& scheduler);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Scheduler* m_previous;
    };

    // Where other threads post their callbacks for the main thread.
    MainThreadQueue& MainThread() { return m_mainThread; }

    void DrainMainThreadQueue();
    // Resumes the tasks whose waits are due, in the order they started waiting. A wait started
    // by a resumed task (or by a predicate) is checked at the next RunDue at the earliest.
    void RunDue();
    // Resumes the tasks waiting for the end of this frame, in the order they started waiting.
    void RunEndOfFrame();

    // Tasks suspended on this scheduler's waits.
    std::size_t WaitingCount() const { return m_waits.size() + m_endOfFrame.size(); }

private:
    friend class SchedulerWait;

    struct Waiting {
        detail::TaskPromiseBase* task;
        SchedulerWait* wait;
    };

    class RunGuard;

    void Schedule(SchedulerWait& wait, detail::TaskPromiseBase& task);
    bool IsDue(const Waiting& waiting, int64_t frame, double scaledTime, double realTime) const;

    const Time& m_time;
    MainThreadQueue m_mainThread;
    // The vectors keep their capacity from frame to frame: steady waiting does not allocate.
    std::vector<Waiting> m_waits;
    std::vector<detail::TaskPromiseBase*> m_due;
    std::vector<detail::TaskPromiseBase*> m_endOfFrame;
    std::vector<detail::TaskPromiseBase*> m_endOfFrameRunning;
    bool m_running = false;
};

}  // namespace engine
