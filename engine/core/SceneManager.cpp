/*
 * Carries out loads, unloads and destroys from queues, so that a hook can ask for them without
 * freeing what is still running. Destroy, LoadScene and UnloadScene queue their work and call
 * DrainIfOutermost, which runs it at once only when no frame and no DeferScope is under way;
 * otherwise EndOfFrame or the outermost scope does. A destroy has two stages: MarkDestroyed runs
 * the hooks, then the end of FlushDestroyed unlinks and drops the marked objects. UnloadNow and
 * DestroyAllIn need a DeferScope held by their caller.
 */
#include "engine/core/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/ComponentLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Application& application)
    : m_application(application), m_persistentScene(std::make_unique<Scene>(*this, PERSISTENT_SCENE_NAME, -1)) {
    m_persistentScene->FinishLoading();
}

SceneManager::~SceneManager() {
    UnloadAll();
}

// An entry's position is its build index, so entries are only appended. A name registered twice
// keeps both entries, but BuildIndexOf stops at the first, and loads by name use that one's
// builder.
void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    m_buildList.push_back({std::move(name), std::move(builder)});
}

std::optional<int32_t> SceneManager::BuildIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < m_buildList.size(); ++i) {
        if (m_buildList[i].name == name) {
            return static_cast<int32_t>(i);
        }
    }
    return std::nullopt;
}

const std::string& SceneManager::SceneNameAt(int32_t buildIndex) const {
    static const std::string none;
    // With two entries the valid indices are 0 and 1. The check comes before the cast below, which
    // would turn -1 into a huge index.
    if (buildIndex < 0 || buildIndex >= SceneCountInBuildSettings()) {
        return none;
    }
    return m_buildList[static_cast<std::size_t>(buildIndex)].name;
}

std::shared_ptr<SceneOperation> SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<SceneOperation>();
    if (!BuildIndexOf(name)) {
        Log::Error(fmt::format("Scene '{}' couldn't be loaded because it is not in the build list", name));
        return operation;
    }
    Request({true, name, mode, operation});
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<SceneOperation>();
    if (!BuildIndexOf(name)) {
        Log::Error(fmt::format("Scene '{}' couldn't be loaded because it is not in the build list", name));
        return operation;
    }
    m_asyncLoads.push_back({{true, name, mode, operation}, 0});
    return operation;
}

// With ASYNC_LOAD_FRAMES at 3, a load's first three calls set its progress to about 0.3, 0.6 and
// 0.9, and the fourth hands its request over for EndOfFrame to drain. Loads that stay are shifted
// down in order: if the first of two leaves, the second moves from slot 1 to slot 0.
void SceneManager::AdvanceAsyncLoads() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_asyncLoads.size(); ++i) {
        AsyncLoad& load = m_asyncLoads[i];
        if (load.framesLoaded == ASYNC_LOAD_FRAMES) {
            m_pendingRequests.push_back(std::move(load.request));
            continue;
        }
        ++load.framesLoaded;
        // The last step lands on the ready value exactly, so "loaded, waiting" can be tested with ==.
        load.request.operation->SetProgress(load.framesLoaded == ASYNC_LOAD_FRAMES
                                                ? ASYNC_LOAD_READY_PROGRESS
                                                : ASYNC_LOAD_READY_PROGRESS * static_cast<float>(load.framesLoaded) /
                                                      ASYNC_LOAD_FRAMES);
        if (kept != i) {
            m_asyncLoads[kept] = std::move(load);
        }
        ++kept;
    }
    m_asyncLoads.resize(kept);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadScene(const std::string& name) {
    auto operation = std::make_shared<SceneOperation>();
    if (!GetSceneByName(name)) {
        Log::Error(fmt::format("Scene '{}' couldn't be unloaded because it is not loaded", name));
        return operation;
    }
    Request({false, name, LoadSceneMode::Single, operation});
    return operation;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    // A new scene starts with m_loaded false, so it can't be chosen here while its builder runs;
    // LoadNow calls MakeActive directly instead.
    if (!scene.IsLoaded() || &scene == m_persistentScene.get()) {
        return false;
    }
    MakeActive(scene);
    return true;
}

void SceneManager::MakeActive(Scene& scene) {
    if (m_activeScene != &scene) {
        Scene* previous = m_activeScene;
        m_activeScene = &scene;
        ActiveSceneChanged.Invoke(previous, &scene);
    }
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : m_scenes) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : m_scenes) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.GetTransform().Parent()) {
        object.GetTransform().SetParent(nullptr, true);
    }
    if (&object.GetScene() == m_persistentScene.get()) {
        return;
    }
    object.GetScene().MoveHierarchyTo(object, *m_persistentScene);
    m_persistentScene->AddRoot(object);
}

// Outside a frame, with no DeferScope alive, the drain happens in this call, so the reference may
// be dangling once it returns.
void SceneManager::Destroy(GameObject& object) {
    if (object.IsDestroyed() ||
        std::find(m_destroyQueue.begin(), m_destroyQueue.end(), &object) != m_destroyQueue.end()) {
        return;
    }
    m_destroyQueue.push_back(&object);
    DrainIfOutermost();
}

void SceneManager::Destroy(Component& component) {
    if (component.IsDestroyed() || std::find(m_componentDestroyQueue.begin(), m_componentDestroyQueue.end(),
                                             &component) != m_componentDestroyQueue.end()) {
        return;
    }
    m_componentDestroyQueue.push_back(&component);
    DrainIfOutermost();
}

// Looks up the whole parent chain because a queued parent hasn't flagged its children yet:
// MarkDestroyed reaches them when the queue is flushed.
bool SceneManager::IsBeingDestroyed(const GameObject& object) const {
    for (const Transform* transform = &object.GetTransform(); transform; transform = transform->Parent()) {
        const GameObject& each = transform->GetGameObject();
        if (each.IsDestroyed() ||
            std::find(m_destroyQueue.begin(), m_destroyQueue.end(), &each) != m_destroyQueue.end()) {
            return true;
        }
    }
    return false;
}

SceneManager::DeferScope::~DeferScope() {
    // Lowered first, or the drain below would still count this scope and do nothing.
    --m_manager.m_deferDepth;
    m_manager.DrainIfOutermost();
}

// Loads in m_asyncLoads aren't counted: Drain can't advance them and would loop forever waiting
// for that list to empty.
bool SceneManager::HasQueuedWork() const {
    return !m_destroyQueue.empty() || !m_componentDestroyQueue.empty() || !m_pendingRequests.empty() ||
           m_releasePending;
}

void SceneManager::DrainIfOutermost() {
    if (m_deferDepth > 0 || m_application.IsInFrame() || !HasQueuedWork()) {
        return;
    }
    // Keeps what hooks ask for in the queue for Drain's loop instead of nesting a second drain.
    // When this scope ends it tries once more, finds nothing queued and stops.
    DeferScope scope(*this);
    Drain();
}

void SceneManager::Drain() {
    // A load asked for while another is performed (say from an Awake or an Initialize) waits
    // for it in the queue: the scene being built is never unloaded under its builder.
    while (HasQueuedWork()) {
        FlushDestroyed();
        // The batch is taken out of the member because Perform can lead to new requests, which
        // would invalidate the loop's iterators; those wait for the next round, after another
        // flush.
        auto requests = std::move(m_pendingRequests);
        m_pendingRequests.clear();
        for (auto& request : requests) {
            Perform(request);
        }
    }
}

void SceneManager::EndOfFrame() {
    DeferScope scope(*this);
    FlushDestroyed();
    // Outside a frame the loads over frames don't gain a step. Drain is called directly below, as
    // DrainIfOutermost would return under this scope.
    if (m_application.IsInFrame()) {
        AdvanceAsyncLoads();
    }
    Drain();
}

void SceneManager::Request(PendingRequest request) {
    m_pendingRequests.push_back(std::move(request));
    DrainIfOutermost();
}

void SceneManager::Perform(PendingRequest& request) {
    if (request.load) {
        LoadNow(request.name, request.mode);
    } else if (Scene* scene = GetSceneByName(request.name)) {
        UnloadNow(*scene);
    }
    // Completed even when the scene was already gone by the time its unload ran, so nobody waits
    // for it in vain.
    request.operation->Complete();
}

void SceneManager::LoadNow(const std::string& name, LoadSceneMode mode) {
    const std::optional<int32_t> buildIndex = BuildIndexOf(name);
    if (!buildIndex) {
        return;
    }
    if (mode == LoadSceneMode::Single) {
        // UnloadNow erases the scene it is given, so the front changes on each pass until the list
        // is empty. The persistent scene isn't in this list and survives.
        while (!m_scenes.empty()) {
            UnloadNow(*m_scenes.front());
        }
    }
    // Listed before it is built, so that GetSceneByName already finds it from its builder.
    m_scenes.push_back(std::make_unique<Scene>(*this, name, *buildIndex));
    Scene& scene = *m_scenes.back();
    // Active from the start, so that its builder and its container's set-up read it as such.
    if (mode == LoadSceneMode::Single || !m_activeScene) {
        MakeActive(scene);
    }
    // A copy: a builder that registers scenes would otherwise run from a moved entry.
    const SceneBuilder builder = m_buildList[static_cast<std::size_t>(*buildIndex)].builder;
    builder(scene);
    SceneBuilt.Invoke(scene);
    scene.FinishLoading();
    SceneLoaded.Invoke(scene, mode);
}

void SceneManager::UnloadNow(Scene& scene) {
    // Set before the cancel and the event, so that code they run can't create objects in this
    // scene.
    scene.m_unloading = true;
    scene.m_lifetime.Cancel();
    SceneUnloading.Invoke(scene);
    DestroyAllIn(scene);
    scene.m_loaded = false;
    if (m_activeScene == &scene) {
        m_activeScene = nullptr;
        for (const auto& other : m_scenes) {
            if (other.get() != &scene) {
                SetActiveScene(*other);
                break;
            }
        }
        if (!m_activeScene) {
            ActiveSceneChanged.Invoke(&scene, nullptr);
        }
    }
    SceneUnloaded.Invoke(scene);
    std::erase_if(m_scenes, [&](const auto& held) { return held.get() == &scene; });
}

void SceneManager::DestroyAllIn(Scene& scene) {
    // Roots first, so that hooks run parent before child; then whatever is left, until no live
    // object remains (an unloading scene refuses new objects, but hooks may move some in).
    const std::vector<GameObject*> roots = scene.m_roots;
    for (GameObject* root : roots) {
        // An earlier root's hooks may have moved this one to another scene, where it lives on.
        if (&root->GetScene() == &scene) {
            MarkDestroyed(*root);
        }
    }
    FlushDestroyed();
    while (true) {
        std::vector<GameObject*> live;
        for (const auto& object : scene.m_objects) {
            if (!object->IsDestroyed()) {
                live.push_back(object.get());
            }
        }
        if (live.empty()) {
            break;
        }
        for (GameObject* object : live) {
            if (&object->GetScene() == &scene) {
                MarkDestroyed(*object);
            }
        }
        FlushDestroyed();
    }
}

void SceneManager::MarkDestroyed(GameObject& object) {
    if (object.m_destroyRequested) {
        return;
    }
    // Flagged first so that a hook destroying the same object again does nothing.
    object.m_destroyRequested = true;
    m_releasePending = true;
    if (object.m_lifetime) {
        object.m_lifetime->Cancel();
    }
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        ComponentLifecycle::Destroy(*object.m_components[i]);
    }
    object.m_activeInHierarchy = false;
    // A snapshot: a child's hook may move a sibling away (it then lives on) or out of order.
    const std::vector<Transform*> children = object.m_transform.Children();
    for (Transform* child : children) {
        if (child->Parent() == &object.m_transform) {
            MarkDestroyed(child->GetGameObject());
        }
    }
}

// Each batch is moved out before it is run, because hooks may queue more; the outer loop repeats
// until both queues are empty. Objects are dropped only after that, so the raw pointers in a batch
// outlast the hooks that run before their turn.
void SceneManager::FlushDestroyed() {
    while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
        auto components = std::move(m_componentDestroyQueue);
        m_componentDestroyQueue.clear();
        for (Component* component : components) {
            if (!component->IsDestroyed()) {
                ComponentLifecycle::Destroy(*component);
                m_releasePending = true;
            }
        }
        auto objects = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (GameObject* object : objects) {
            MarkDestroyed(*object);
        }
    }
    if (!m_releasePending) {
        return;
    }
    m_releasePending = false;
    auto release = [](Scene& scene) {
        for (const auto& object : scene.m_objects) {
            if (object->IsDestroyed()) {
                Transform& transform = object->m_transform;
                // Only the top of a destroyed branch is unlinked. If A with child B goes while its
                // parent P lives, A is detached from P; B's parent is destroyed too, so B stays
                // linked and both are dropped together.
                if (Transform* parent = transform.Parent(); parent && !parent->GetGameObject().IsDestroyed()) {
                    transform.DetachFromParent();
                } else if (!parent) {
                    scene.RemoveRoot(*object);
                }
            }
        }
        scene.ReleaseDestroyed();
    };
    for (const auto& scene : m_scenes) {
        release(*scene);
    }
    release(*m_persistentScene);
}

void SceneManager::UnloadAll() {
    DeferScope scope(*this);
    while (!m_scenes.empty()) {
        UnloadNow(*m_scenes.front());
    }
    // The persistent scene stays, empty, and takes objects again afterwards.
    m_persistentScene->m_unloading = true;
    DestroyAllIn(*m_persistentScene);
    m_persistentScene->m_unloading = false;
    // Cleared while the scope is still alive; otherwise its closing drain would carry out loads
    // that hooks asked for.
    m_pendingRequests.clear();
    m_asyncLoads.clear();
}

}  // namespace engine
