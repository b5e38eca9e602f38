/*
 * Builds one project container and one container for each scene that has a context, then drives
 * them through the frame and tears them down. The constructor's subscriptions are the way in: a
 * built scene first makes sure the project exists, then gets an entry in m_scenes, which the ticks
 * walk and an unload erases. Contexts are kept as weak handles, so ticking and disposing lock each
 * one first and skip it when its component is gone.
 */
#include "engine/di/ContextRegistry.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"

namespace engine::di {

ContextRegistry::ContextRegistry(Application& application) : m_application(application) {
    SceneManager& scenes = m_application.Scenes();
    scenes.SceneBuilt.Add(Delegate<Scene&>::From(this, &ContextRegistry::OnSceneBuilt));
    scenes.SceneUnloading.Add(Delegate<Scene&>::From(this, &ContextRegistry::OnSceneUnloading));
    m_application.AddPhaseCallback(FramePhase::Tick, Delegate<>::From(this, &ContextRegistry::Tick));
    m_application.AddPhaseCallback(FramePhase::LateTick, Delegate<>::From(this, &ContextRegistry::LateTick));
}

ContextRegistry::~ContextRegistry() {
    SceneManager& scenes = m_application.Scenes();
    // All four subscriptions point at this object, so one left behind would call into a destroyed
    // registry.
    scenes.SceneBuilt.Remove(Delegate<Scene&>::From(this, &ContextRegistry::OnSceneBuilt));
    scenes.SceneUnloading.Remove(Delegate<Scene&>::From(this, &ContextRegistry::OnSceneUnloading));
    m_application.RemovePhaseCallback(FramePhase::Tick, Delegate<>::From(this, &ContextRegistry::Tick));
    m_application.RemovePhaseCallback(FramePhase::LateTick, Delegate<>::From(this, &ContextRegistry::LateTick));
    // The list is emptied before any hook runs, so a Dispose hook that asks SceneContainer gets
    // null for every scene. With A, B and C loaded the order is C, B, A, then the project, whose
    // container is their parent.
    const auto entries = std::move(m_scenes);
    m_scenes.clear();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (auto context = it->context.Weak().lock()) {
            context->Dispose();
        }
    }
    if (auto project = m_project.Weak().lock()) {
        project->Dispose();
    }
}

void ContextRegistry::AddProjectInstaller(std::shared_ptr<Installer> installer) {
    if (m_projectBuilt) {
        Log::Error("A project installer was added after the project container was built; it is not run");
        return;
    }
    m_projectInstallers.push_back(std::move(installer));
}

std::shared_ptr<Container> ContextRegistry::ProjectContainer() {
    BuildProject();
    ProjectContext* project = m_project.Get();
    return project ? project->GetContainer() : nullptr;
}

std::shared_ptr<Container> ContextRegistry::SceneContainer(const Scene& scene) const {
    for (const SceneEntry& entry : m_scenes) {
        if (SceneContext* context = entry.context.Get(); context && entry.scene == &scene) {
            return context->GetContainer();
        }
    }
    return nullptr;
}

void ContextRegistry::BuildProject() {
    if (m_projectBuilt) {
        return;
    }
    // Set before the work starts: an installer or hook that calls ProjectContainer during set-up
    // returns from here at once instead of building a second project.
    m_projectBuilt = true;
    Scene& persistent = m_application.Scenes().PersistentScene();
    TemplateRegistry& templates = m_application.Templates();
    // Built straight into the persistent scene, which is what DontDestroyOnLoad would do.
    Ref<GameObject> root = templates.Contains(ProjectContext::TEMPLATE_NAME)
                               ? templates.Build(ProjectContext::TEMPLATE_NAME, persistent)
                               : persistent.CreateGameObject(ProjectContext::TEMPLATE_NAME);
    // Stays inactive through Run, so waking waits until the container is set up.
    root->SetActive(false);
    Ref<ProjectContext> context = root->GetComponent<ProjectContext>();
    if (!context) {
        context = root->AddComponent<ProjectContext>();
    }
    m_project = context;
    // Keeps the context alive through Run even if a hook destroys its object, which is also why
    // root is looked up again before it is activated.
    const std::shared_ptr<ProjectContext> held = context.Weak().lock();
    for (const auto& installer : m_projectInstallers) {
        held->AddInstaller(installer);
    }
    m_projectInstallers.clear();
    held->Run(nullptr);
    if (GameObject* object = root.Get()) {
        object->SetActive(true);
    }
}

void ContextRegistry::OnSceneBuilt(Scene& scene) {
    // Comes before the search for contexts, so a scene without one still brings up the project.
    BuildProject();
    const std::vector<Ref<SceneContext>> contexts = scene.FindComponents<SceneContext>(true);
    if (contexts.empty()) {
        return;
    }
    if (contexts.size() > 1) {
        Log::Error(fmt::format("Scene '{}' has {} scene contexts; only the first one is set up", scene.Name(),
                               contexts.size()));
    }
    const std::shared_ptr<SceneContext> context = contexts.front().Weak().lock();
    // Listed before Run, so SceneContainer and OnSceneUnloading can find the entry while set-up is
    // still running.
    m_scenes.push_back({&scene, contexts.front()});
    context->Run(ProjectContainer());
}

void ContextRegistry::OnSceneUnloading(Scene& scene) {
    std::vector<Ref<SceneContext>> unloading;
    // Also drops entries of other scenes whose context has been destroyed. Disposal waits until
    // the erase is finished, because a Dispose hook may call back into the registry and must not
    // meet a half-erased list.
    std::erase_if(m_scenes, [&](const SceneEntry& entry) {
        if (entry.scene == &scene) {
            unloading.push_back(entry.context);
        }
        return entry.scene == &scene || !entry.context;
    });
    for (const Ref<SceneContext>& entry : unloading) {
        if (auto context = entry.Weak().lock()) {
            context->Dispose();
        }
    }
}

// The size is read again on every pass, so a scene appended by a hook gets its first Tick in the
// same frame.
void ContextRegistry::Tick() {
    if (auto project = m_project.Weak().lock()) {
        project->Tick();
    }
    // Indexed with held contexts: a hook may load scenes or destroy objects meanwhile.
    for (std::size_t i = 0; i < m_scenes.size(); ++i) {
        if (auto context = m_scenes[i].context.Weak().lock()) {
            context->Tick();
        }
    }
}

// Walks the list as it stands now: a scene unloaded during Tick gets no LateTick.
void ContextRegistry::LateTick() {
    if (auto project = m_project.Weak().lock()) {
        project->LateTick();
    }
    for (std::size_t i = 0; i < m_scenes.size(); ++i) {
        if (auto context = m_scenes[i].context.Weak().lock()) {
            context->LateTick();
        }
    }
}

}  // namespace engine::di
