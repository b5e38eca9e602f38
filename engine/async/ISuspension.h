#pragma once

namespace engine::detail {

class TaskPromiseBase;

// What a task can be suspended on when the engine owns it: a frame or time wait, another task.
// When one of the task's tokens is cancelled the task ends at once, and first asks its
// suspension to let go of it, so that nothing is left pointing at the destroyed frame.
class ISuspension {
public:
    virtual ~ISuspension() = default;

    // Forgets the task without resuming it. Called on the main thread, from the cancellation.
    virtual void Release(TaskPromiseBase& task) noexcept = 0;
};

}  // namespace engine::detail
