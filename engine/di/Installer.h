#pragma once

namespace engine::di {

class Container;

// Fills a container with bindings. InstallBindings runs once, while the container of its
// context is being built: after the bindings made before it, before anything is resolved
// for the context (eager singletons, injection, Initialize come after every installer).
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine::di
