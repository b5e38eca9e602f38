#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/Kernel.h"

namespace engine::di {

class Container;
class ContextRegistry;
class Installer;

// What the project and scene contexts share: the installers that fill one container, and the
// container's life, which the ContextRegistry drives.
//
// Set-up, once:
//  1. The container is made (a scene's: the project container as parent) and pre-filled by
//     the context (the project's: the engine's services).
//  2. Installers run: those added in code, in the order added, then the MonoInstallers on the
//     context's own object, in component order.
//  3. Objects queued for injection are injected, then every component of the context's
//     hierarchy, inactive ones too.
//  4. Eager singletons are made, in binding order.
//  5. Initialize runs on the container's own bindings, in binding order (see Kernel).
// Then Tick and LateTick every frame until Dispose, which cancels the container's lifetime token,
// runs the Dispose hooks in reverse binding order and releases the container. Dispose runs once:
// when the registry says (scene unload, application shut-down) or, failing that, when the
// context is destroyed.
class Context : public Component {
public:
    ~Context() override;

    // Before set-up; later additions are never run.
    void AddInstaller(std::shared_ptr<Installer> installer);
    // Null before set-up and after disposal.
    const std::shared_ptr<Container>& GetContainer() const { return m_container; }
    bool IsDisposed() const { return m_disposed; }

protected:
    void OnDestroy() override;
    virtual void PrepareContainer(Container& container) = 0;
    virtual void InjectHierarchy(Container& container) = 0;

private:
    friend class ContextRegistry;

    void Run(std::shared_ptr<Container> parent);
    void Tick() { m_kernel.Tick(); }
    void LateTick() { m_kernel.LateTick(); }
    void Dispose();

    std::vector<std::shared_ptr<Installer>> m_installers;
    std::shared_ptr<Container> m_container;
    Kernel m_kernel;
    bool m_ran = false;
    bool m_disposed = false;
};

}  // namespace engine::di
