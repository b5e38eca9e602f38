#include "engine/async/Scheduler.h"

#include <exception>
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
    // Ending a task may end its awaiters, whose destructors may start new waits here: repeat.
    std::vector<detail::TaskPromiseBase*> ending;
    while (!m_waits.empty() || !m_endOfFrame.empty()) {
        ending.clear();
        for (const Waiting& waiting : m_waits) {
            ending.push_back(waiting.task);
        }
        ending.insert(ending.end(), m_endOfFrame.begin(), m_endOfFrame.end());
        m_waits.clear();
        m_endOfFrame.clear();
        for (detail::TaskPromiseBase* task : ending) {
            task->CancelSuspended();
        }
    }
    if (t_current == this) {
        t_current = nullptr;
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

    // A predicate may start waits (appended past `count`) but cannot end a waiting task, so
    // the entries are read by index and compacted in place.
    const std::size_t count = m_waits.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Waiting waiting = m_waits[i];
        if (IsDue(waiting, frame, scaledTime, realTime)) {
            m_due.push_back(waiting.task);
        } else {
            m_waits[kept++] = waiting;
        }
    }
    m_waits.erase(m_waits.begin() + static_cast<std::ptrdiff_t>(kept),
                  m_waits.begin() + static_cast<std::ptrdiff_t>(count));

    // Resumed tasks only append to m_waits; m_due is untouched until cleared.
    for (detail::TaskPromiseBase* task : m_due) {
        task->ResumeOrCancel();
    }
    m_due.clear();
}

void Scheduler::RunEndOfFrame() {
    RunGuard guard(*this);
    // Waits started by these continuations go to m_endOfFrame: the next frame's.
    m_endOfFrameRunning.swap(m_endOfFrame);
    for (detail::TaskPromiseBase* task : m_endOfFrameRunning) {
        task->ResumeOrCancel();
    }
    m_endOfFrameRunning.clear();
}

void Scheduler::Schedule(SchedulerWait& wait, detail::TaskPromiseBase& task) {
    wait.m_startFrame = m_time.FrameCount();
    switch (wait.m_kind) {
        case WaitKind::EndOfFrame:
            m_endOfFrame.push_back(&task);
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
    m_waits.push_back(Waiting{&task, &wait});
}

bool Scheduler::IsDue(const Waiting& waiting, int64_t frame, double scaledTime, double realTime) const {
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
            try {
                return wait.m_predicate();
            } catch (...) {
                wait.m_error = std::current_exception();
                return true;
            }
        case WaitKind::EndOfFrame:
            break;
    }
    return false;
}

}  // namespace engine
