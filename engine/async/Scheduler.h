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
// (each Run*/Drain call sets itself for its duration). A task whose token is cancelled while it
// waits ends Canceled at that moment, its frame destroyed inside the Cancel call, even when that
// call comes from a continuation or a predicate of a run in progress; it is taken off the lists
// and its predicate is not checked again. CancelAll, and destroying the scheduler, end every
// task still waiting on it Canceled; neither may be called from inside one of its runs. Main
// thread only.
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

    // Ends every waiting task Canceled, destroying its frame, and those its ending starts
    // waiting too, until nothing waits. The owner calls it while what those frames hold may
    // still need the owner's other parts.
    void CancelAll();

    // Tasks suspended on this scheduler's waits.
    std::size_t WaitingCount() const { return m_waitingCount; }

private:
    friend class SchedulerWait;

    // A null task marks an entry taken out by a cancellation; runs skip it and RunDue drops it.
    struct Waiting {
        detail::TaskPromiseBase* task;
        SchedulerWait* wait;
    };

    class RunGuard;

    void Schedule(SchedulerWait& wait, detail::TaskPromiseBase& task);
    // Takes a cancelled task's wait off its list; the entry stays, emptied, until the list is
    // next compacted or cleared, so that a run in progress keeps its indices.
    void Remove(SchedulerWait& wait) noexcept;
    // Whether m_waits[index] is to resume now. A predicate may cancel tasks, this one included.
    bool IsDue(std::size_t index, int64_t frame, double scaledTime, double realTime);
    bool CheckPredicate(std::size_t index);
    // Resumes (or ends) each task listed in `list`, in order; the list is cleared after.
    void ResumeAll(std::vector<Waiting>& list);

    const Time& m_time;
    MainThreadQueue m_mainThread;
    // The vectors keep their capacity from frame to frame: steady waiting does not allocate.
    std::vector<Waiting> m_waits;
    std::vector<Waiting> m_due;
    std::vector<Waiting> m_endOfFrame;
    std::vector<Waiting> m_endOfFrameRunning;
    std::size_t m_waitingCount = 0;
    bool m_running = false;
};

}  // namespace engine
