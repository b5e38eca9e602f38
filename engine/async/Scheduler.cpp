#include "engine/async/Scheduler.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/async/SchedulerWait.h"
#include "engine/async/TaskPromiseBase.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

thread_local Scheduler* t_current = nullptr;

// Tolerance of deadline comparisons: time accumulates in floats frame by frame.
constexpr double DEADLINE_EPSILON = 1e-9;

}  // namespace

// Refuses a Run or Drain nested in another (a continuation calling RunDue): the lists being
// run are not re-entrant.
class Scheduler::RunGuard {
public:
    explicit RunGuard(Scheduler& scheduler) : m_scheduler(scheduler), m_scope(scheduler) {
        if (m_scheduler.m_running) {
            throw std::logic_error("A Scheduler run was started from inside another of its runs.");
        }
        m_scheduler.m_running = true;
    }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;
    ~RunGuard() { m_scheduler.m_running = false; }

private:
    Scheduler& m_scheduler;
    Scope m_scope;
};

Scheduler::Scheduler(const Time& time) : m_time(time) {}

Scheduler::~Scheduler() {
    CancelAll();
    if (t_current == this) {
        t_current = nullptr;
    }
}

void Scheduler::CancelAll() {
    // Ending a task may end its awaiters, whose destructors may start new waits here, or cancel
    // tokens that take other entries out: pass over the lists until nothing waits.
    while (m_waitingCount > 0) {
        for (std::vector<Waiting>* list : {&m_waits, &m_due, &m_endOfFrame, &m_endOfFrameRunning}) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                const Waiting waiting = (*list)[i];
                if (waiting.task == nullptr) {
                    continue;
                }
                (*list)[i].task = nullptr;
                waiting.wait->m_listed = SchedulerWait::Listed::None;
                --m_waitingCount;
                waiting.task->CancelSuspended();
            }
        }
    }
}

Scheduler* Scheduler::Current() {
    return t_current;
}

Scheduler::Scope::Scope(Scheduler& scheduler) : m_previous(t_current) {
    t_current = &scheduler;
}

Scheduler::Scope::~Scope() {
    t_current = m_previous;
}

void Scheduler::DrainMainThreadQueue() {
    RunGuard guard(*this);
    m_mainThread.Drain();
}

void Scheduler::RunDue() {
    RunGuard guard(*this);
    const int64_t frame = m_time.FrameCount();
    const double scaledTime = m_time.TimeSinceStart();
    const double realTime = m_time.RealtimeSinceStartup();

    // Read by index and compacted in place: a predicate may start waits (appended past `count`)
    // and may cancel tasks, this one included, whose entries are then emptied where they lie.
    // Each kept entry is written at or before the index being read, so an emptied entry at `i`
    // is always this task's own.
    const std::size_t count = m_waits.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Waiting waiting = m_waits[i];
        if (waiting.task == nullptr) {
            continue;
        }
        const bool due = IsDue(i, frame, scaledTime, realTime);
        if (m_waits[i].task == nullptr) {
            continue;
        }
        if (due) {
            waiting.wait->m_listed = SchedulerWait::Listed::Due;
            waiting.wait->m_slot = m_due.size();
            m_due.push_back(waiting);
        } else {
            waiting.wait->m_slot = kept;
            m_waits[kept++] = waiting;
        }
    }
    m_waits.erase(m_waits.begin() + static_cast<std::ptrdiff_t>(kept),
                  m_waits.begin() + static_cast<std::ptrdiff_t>(count));
    for (std::size_t i = kept; i < m_waits.size(); ++i) {
        if (m_waits[i].task != nullptr) {
            m_waits[i].wait->m_slot = i;
        }
    }

    // Resumed tasks append to m_waits only; cancellations empty entries of m_due.
    ResumeAll(m_due);
}

void Scheduler::RunEndOfFrame() {
    RunGuard guard(*this);
    // Waits started by these continuations go to m_endOfFrame: the next frame's.
    m_endOfFrameRunning.swap(m_endOfFrame);
    for (const Waiting& waiting : m_endOfFrameRunning) {
        if (waiting.task != nullptr) {
            waiting.wait->m_listed = SchedulerWait::Listed::EndOfFrameRunning;
        }
    }
    ResumeAll(m_endOfFrameRunning);
}

void Scheduler::ResumeAll(std::vector<Waiting>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Waiting waiting = list[i];
        if (waiting.task == nullptr) {
            continue;
        }
        list[i].task = nullptr;
        waiting.wait->m_listed = SchedulerWait::Listed::None;
        --m_waitingCount;
        waiting.task->ResumeOrCancel();
    }
    list.clear();
}

void Scheduler::Schedule(SchedulerWait& wait, detail::TaskPromiseBase& task) {
    wait.m_startFrame = m_time.FrameCount();
    ++m_waitingCount;
    switch (wait.m_kind) {
        case WaitKind::EndOfFrame:
            wait.m_listed = SchedulerWait::Listed::EndOfFrame;
            wait.m_slot = m_endOfFrame.size();
            m_endOfFrame.push_back(Waiting{&task, &wait});
            return;
        case WaitKind::ScaledSeconds:
            wait.m_deadline = m_time.TimeSinceStart() + wait.m_seconds;
            break;
        case WaitKind::RealSeconds:
            wait.m_deadline = m_time.RealtimeSinceStartup() + wait.m_seconds;
            break;
        case WaitKind::NextFrame:
        case WaitKind::Predicate:
            break;
    }
    wait.m_listed = SchedulerWait::Listed::Waits;
    wait.m_slot = m_waits.size();
    m_waits.push_back(Waiting{&task, &wait});
}

void Scheduler::Remove(SchedulerWait& wait) noexcept {
    std::vector<Waiting>* list = nullptr;
    switch (wait.m_listed) {
        case SchedulerWait::Listed::None:
            return;
        case SchedulerWait::Listed::Waits:
            list = &m_waits;
            break;
        case SchedulerWait::Listed::Due:
            list = &m_due;
            break;
        case SchedulerWait::Listed::EndOfFrame:
            list = &m_endOfFrame;
            break;
        case SchedulerWait::Listed::EndOfFrameRunning:
            list = &m_endOfFrameRunning;
            break;
    }
    (*list)[wait.m_slot].task = nullptr;
    wait.m_listed = SchedulerWait::Listed::None;
    --m_waitingCount;
}

bool Scheduler::IsDue(std::size_t index, int64_t frame, double scaledTime, double realTime) {
    const Waiting waiting = m_waits[index];
    if (waiting.task->IsCancellationRequested()) {
        return true;
    }
    SchedulerWait& wait = *waiting.wait;
    const bool laterFrame = frame > wait.m_startFrame;
    switch (wait.m_kind) {
        case WaitKind::NextFrame:
            return laterFrame;
        case WaitKind::ScaledSeconds:
            return laterFrame && scaledTime + DEADLINE_EPSILON >= wait.m_deadline;
        case WaitKind::RealSeconds:
            return laterFrame && realTime + DEADLINE_EPSILON >= wait.m_deadline;
        case WaitKind::Predicate:
            return CheckPredicate(index);
        case WaitKind::EndOfFrame:
            break;
    }
    return false;
}

bool Scheduler::CheckPredicate(std::size_t index) {
    // The predicate lives in the waiting frame, which it may destroy by cancelling its own task:
    // it is held here during the call (a move, which does not allocate) and handed back after
    // if the task still waits.
    std::function<bool()> predicate = std::move(m_waits[index].wait->m_predicate);
    bool due = true;
    std::exception_ptr error;
    try {
        due = predicate();
    } catch (...) {
        error = std::current_exception();
    }
    if (m_waits[index].task != nullptr) {
        SchedulerWait& wait = *m_waits[index].wait;
        wait.m_predicate = std::move(predicate);
        wait.m_error = std::move(error);
    }
    return due;
}

}  // namespace engine
