#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/async/ISuspension.h"
#include "engine/async/TaskPromiseBase.h"
#include "engine/async/WaitKind.h"

namespace engine {

class Scheduler;

// The awaiter behind NextFrame(), EndOfFrame(), WaitSeconds(), WaitRealMilliseconds() and
// WaitUntil(); made by those functions (engine/async/Awaitables.h). It may be awaited only
// inside an engine::Task, and only while a Scheduler is current on the thread: otherwise the
// co_await throws std::logic_error into the task. It lives in the suspended frame and the
// scheduler points at it until the task resumes or ends; a task cancelled while it waits is
// taken off the scheduler at once.
class SchedulerWait final : public detail::ISuspension {
public:
    SchedulerWait(WaitKind kind, double seconds, std::function<bool()> predicate = {})
        : m_kind(kind), m_seconds(seconds), m_predicate(std::move(predicate)) {}

    WaitKind Kind() const { return m_kind; }

    // Finds the current scheduler. A predicate is checked here once: already true, no suspension.
    bool await_ready();

    template <typename Promise>
    requires std::derived_from<Promise, detail::TaskPromiseBase>
    void await_suspend(std::coroutine_handle<Promise> awaiting) { Suspend(awaiting.promise()); }

    // Rethrows what the predicate threw while the scheduler checked it.
    void await_resume();

    void Release(detail::TaskPromiseBase& task) noexcept override;

private:
    friend class Scheduler;

    // Which of the scheduler's lists holds this wait, and where, so that a cancellation can
    // take it out without a search.
    enum class Listed : uint8_t { None, Waits, Due, EndOfFrame, EndOfFrameRunning };

    void Suspend(detail::TaskPromiseBase& task);

    WaitKind m_kind;
    double m_seconds;
    std::function<bool()> m_predicate;
    Scheduler* m_scheduler = nullptr;
    // Set by the scheduler when the wait starts.
    int64_t m_startFrame = 0;
    double m_deadline = 0.0;
    std::exception_ptr m_error;
    Listed m_listed = Listed::None;
    std::size_t m_slot = 0;
};

}  // namespace engine
