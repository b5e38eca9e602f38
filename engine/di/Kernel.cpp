/*
 * Collects a container's hook objects once, then runs them by phase until disposal. Initialize
 * fills all four lists before the first hook runs, so Tick, LateTick and Dispose only walk what
 * was found then. m_disposed ends every loop, including one whose current hook caused the
 * disposal.
 */
#include "engine/di/Kernel.h"

#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"

namespace engine::di {

void Kernel::Initialize(Container& container) {
    if (m_initialized || m_disposed) {
        return;
    }
    // Set before resolving, so a nested call cannot collect or initialize twice.
    m_initialized = true;
    m_initializables = container.ResolveAllLocal<IInitializable>();
    m_tickables = container.ResolveAllLocal<ITickable>();
    m_lateTickables = container.ResolveAllLocal<ILateTickable>();
    m_disposables = container.ResolveAllLocal<IDisposable>();
    // Indexed with a held copy: Dispose empties the lists while a hook runs.
    for (std::size_t i = 0; i < m_initializables.size() && !m_disposed; ++i) {
        if (const std::shared_ptr<IInitializable> target = m_initializables[i].Lock()) {
            target->Initialize();
        }
    }
}

void Kernel::Tick() {
    for (std::size_t i = 0; i < m_tickables.size() && !m_disposed; ++i) {
        if (const std::shared_ptr<ITickable> target = m_tickables[i].Lock()) {
            target->Tick();
        }
    }
}

void Kernel::LateTick() {
    for (std::size_t i = 0; i < m_lateTickables.size() && !m_disposed; ++i) {
        if (const std::shared_ptr<ILateTickable> target = m_lateTickables[i].Lock()) {
            target->LateTick();
        }
    }
}

void Kernel::Dispose() {
    if (m_disposed) {
        return;
    }
    m_disposed = true;
    // The local list keeps plain services alive until their hook has run, while the members are
    // already empty. Bound as A, B, C, they are disposed as C, B, A.
    const auto disposables = std::move(m_disposables);
    m_disposables.clear();
    m_initializables.clear();
    m_tickables.clear();
    m_lateTickables.clear();
    for (auto it = disposables.rbegin(); it != disposables.rend(); ++it) {
        if (const std::shared_ptr<IDisposable> target = it->Lock()) {
            target->Dispose();
        }
    }
}

}  // namespace engine::di
