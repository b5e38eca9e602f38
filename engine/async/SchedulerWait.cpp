/*
 * Links a co_await to the current Scheduler: the readiness check stores the scheduler, suspending
 * lists the wait there, and a cancellation takes it off again.
 */
#include "engine/async/SchedulerWait.h"

#include <stdexcept>
#include <utility>

#include "engine/async/Scheduler.h"

namespace engine {

bool SchedulerWait::await_ready() {
    m_scheduler = Scheduler::Current();
    if (m_scheduler == nullptr) {
        throw std::logic_error("A frame or time wait was awaited while no engine::Scheduler is current.");
    }
    m_error = nullptr;
    return m_kind == WaitKind::Predicate && m_predicate();
}

void SchedulerWait::Suspend(detail::TaskPromiseBase& task) {
    m_scheduler->Schedule(*this, task);
    // Must come last: an already cancelled token removes the wait and destroys this object inside
    // the call.
    task.WatchCancellation(*this);
}

void SchedulerWait::Release(detail::TaskPromiseBase& /*task*/) noexcept {
    m_scheduler->Remove(*this);
}

void SchedulerWait::await_resume() {
    if (m_error) {
        std::rethrow_exception(std::exchange(m_error, nullptr));
    }
}

}  // namespace engine
