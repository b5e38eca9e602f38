#pragma once

#include <memory>
#include <vector>

#include "engine/di/Instance.h"

namespace engine::di {

class Container;
class IDisposable;
class IInitializable;
class ILateTickable;
class ITickable;

// The lifecycle hooks of one container's own bindings. Initialize resolves every binding of
// IInitializable, ITickable, ILateTickable and IDisposable (making their singletons) and runs
// Initialize in binding order; Tick and LateTick then run in binding order until Dispose,
// which runs the Dispose hooks once, in reverse binding order. A hook may dispose the kernel:
// the loop stops after it. Components bound with these contracts are watched, not kept: one
// destroyed meanwhile is skipped.
class Kernel {
public:
    void Initialize(Container& container);
    void Tick();
    void LateTick();
    void Dispose();
    bool IsDisposed() const { return m_disposed; }

private:
    std::vector<Instance<IInitializable>> m_initializables;
    std::vector<Instance<ITickable>> m_tickables;
    std::vector<Instance<ILateTickable>> m_lateTickables;
    std::vector<Instance<IDisposable>> m_disposables;
    bool m_initialized = false;
    bool m_disposed = false;
};

}  // namespace engine::di
