#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Application;
class Scene;
}  // namespace engine

namespace engine::di {

class Container;
class Installer;
class ProjectContext;
class SceneContext;

// Connects the containers to the engine. The game's main makes one over its Application,
// after registering templates and scenes and before Start, and destroys it before the
// Application (declare it after).
//
// - The project context is built once, at the first scene's set-up (or at the first call of
//   ProjectContainer): from the "ProjectContext" template when registered, in the persistent
//   scene; its object is activated (and wakes) once its container is set up.
// - SceneManager::SceneBuilt: the scene's SceneContext, if it has one, is set up with the
//   project container as parent.
// - FramePhase::Tick and FramePhase::LateTick: the project container's hooks, then each scene
//   container's in load order.
// - SceneManager::SceneUnloading: the scene's container is disposed before its objects go.
// - Destruction (application shut-down): the scene containers are disposed, last loaded first,
//   then the project container.
class ContextRegistry {
public:
    explicit ContextRegistry(Application& application);
    ~ContextRegistry();
    ContextRegistry(const ContextRegistry&) = delete;
    ContextRegistry& operator=(const ContextRegistry&) = delete;

    // Runs in the project container after the engine's bindings, before the template's
    // MonoInstallers; only before the project context is built.
    void AddProjectInstaller(std::shared_ptr<Installer> installer);

    // Builds the project context on first use. Null once it has been disposed.
    std::shared_ptr<Container> ProjectContainer();
    // The container of the scene's context; null when it has none (or it was disposed).
    std::shared_ptr<Container> SceneContainer(const Scene& scene) const;

private:
    struct SceneEntry {
        const Scene* scene;
        Ref<SceneContext> context;
    };

    void BuildProject();
    void OnSceneBuilt(Scene& scene);
    void OnSceneUnloading(Scene& scene);
    void Tick();
    void LateTick();

    Application& m_application;
    std::vector<std::shared_ptr<Installer>> m_projectInstallers;
    Ref<ProjectContext> m_project;
    bool m_projectBuilt = false;
    std::vector<SceneEntry> m_scenes;
};

}  // namespace engine::di
