/*
 * Takes one container through its life: create it, let installers fill it, inject the waiting
 * objects and the hierarchy, make eager singletons, then initialize the kernel. Disposal cancels
 * the lifetime, disposes the kernel and releases the container. Each happens at most once, and a
 * disposed context no longer runs.
 */
#include "engine/di/Context.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"

namespace engine::di {

Context::~Context() {
    Dispose();
}

void Context::AddInstaller(std::shared_ptr<Installer> installer) {
    if (installer) {
        m_installers.push_back(std::move(installer));
    }
}

void Context::OnDestroy() {
    Dispose();
}

void Context::Run(std::shared_ptr<Container> parent) {
    if (m_ran || m_disposed) {
        return;
    }
    m_ran = true;
    m_container = Container::Create(std::move(parent));
    // Held here: an installer or hook may dispose the context while the set-up runs.
    const std::shared_ptr<Container> container = m_container;
    PrepareContainer(*container);
    // A copy, so an installer may call AddInstaller during the loop; the late one is not run.
    // Added installers go before MonoInstaller components.
    std::vector<std::shared_ptr<Installer>> installers = m_installers;
    for (const Ref<MonoInstaller>& installer : GetGameObject().GetComponents<MonoInstaller>()) {
        installers.push_back(installer.Weak().lock());
    }
    for (const auto& installer : installers) {
        if (m_disposed) {
            return;
        }
        installer->InstallBindings(*container);
    }
    if (m_disposed) {
        return;
    }
    container->FlushInjectQueue();
    InjectHierarchy(*container);
    if (m_disposed) {
        return;
    }
    container->CreateEagerSingletons();
    if (m_disposed) {
        return;
    }
    m_kernel.Initialize(*container);
}

void Context::Dispose() {
    if (m_disposed) {
        return;
    }
    // Set first, so a nested Dispose returns at once and a Run in progress stops at its next
    // check.
    m_disposed = true;
    // Work tied to the container's lifetime stops before any service is disposed under it.
    if (const std::shared_ptr<Container> container = m_container) {
        container->EndLifetime();
    }
    m_kernel.Dispose();
    if (const std::shared_ptr<Container> container = std::move(m_container)) {
        container->Release();
    }
}

}  // namespace engine::di
