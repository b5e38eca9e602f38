#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/SceneOperation.h"

namespace engine {

class Application;
class Component;
class GameObject;
class Scene;

// Scenes by name from a build list, the active scene, objects that survive scene changes,
// and deferred destruction.
//
// Destroys, loads and unloads are queued, and the outermost level does them, so that nothing
// is freed while a hook of it, or of its children, is on the stack:
// - asked during a frame, they wait for the end of the frame (destroys, then loads);
// - asked outside a frame from plain code, they are done before the call returns;
// - asked outside a frame while a hook loop or a flush runs (activation hooks, OnDestroy,
//   a cancellation callback, a scene event, an operation's completion, the application's pause
//   and quit loops, any code under a DeferScope), they wait until the outermost of these
//   returns, and it drains the queue before returning.
class SceneManager {
public:
    static constexpr const char* PERSISTENT_SCENE_NAME = "DontDestroyOnLoad";

    explicit SceneManager(Application& application);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    Application& App() const { return m_application; }

    // Appends a scene to the build list; the first one registered is opened first.
    void RegisterScene(std::string name, SceneBuilder builder);
    int32_t SceneCountInBuildSettings() const { return static_cast<int32_t>(m_buildList.size()); }
    std::optional<int32_t> BuildIndexOf(const std::string& name) const;
    const std::string& SceneNameAt(int32_t buildIndex) const;

    // An unknown name logs an error and returns an operation that never completes.
    std::shared_ptr<SceneOperation> LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over frames: the operation's progress rises by equal steps to 0.9 at the ends of
    // the next ASYNC_LOAD_FRAMES frames (the first being the current one, or the next when
    // called outside a frame); at the end of the frame after that the scene is built and
    // activated as by LoadScene, and the operation completes.
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static constexpr int32_t ASYNC_LOAD_FRAMES = 3;
    static constexpr float ASYNC_LOAD_READY_PROGRESS = 0.9f;
    std::shared_ptr<SceneOperation> UnloadScene(const std::string& name);

    Scene* ActiveScene() const { return m_activeScene; }
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(const std::string& name) const;
    // The loaded scenes in load order, without the persistent scene.
    std::vector<Scene*> LoadedScenes() const;
    Scene& PersistentScene() { return *m_persistentScene; }

    // Moves a root object (a child is first made a root) and its descendants to the
    // persistent scene, which is never unloaded.
    void DontDestroyOnLoad(GameObject& object);

    // Marks for destruction with its descendants, when the queue drains (see above); the hooks
    // run then.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Whether the object or one of its ancestors is destroyed or waits to be.
    bool IsBeingDestroyed(const GameObject& object) const;

    // While one lives, destroys, loads and unloads asked outside a frame are queued; when the
    // outermost one goes, it drains the queue. Hook loops hold one for the length of the loop.
    class DeferScope {
    public:
        explicit DeferScope(SceneManager& manager) : m_manager(manager) { ++m_manager.m_deferDepth; }
        ~DeferScope();
        DeferScope(const DeferScope&) = delete;
        DeferScope& operator=(const DeferScope&) = delete;

    private:
        SceneManager& m_manager;
    };

    // Runs after a scene's builder and before its objects wake (the scene container's set-up).
    // A Single load, or an Additive one with no active scene, makes its scene active before
    // its builder runs, so both find it as the active scene.
    Event<Scene&> SceneBuilt;
    // After a scene's objects woke.
    Event<Scene&, LoadSceneMode> SceneLoaded;
    // Before a scene's objects are destroyed on unload.
    Event<Scene&> SceneUnloading;
    // After a scene has been unloaded; the scene is gone once the call returns.
    Event<Scene&> SceneUnloaded;
    // (previous, current); a load that activates its scene raises it before building the scene.
    Event<Scene*, Scene*> ActiveSceneChanged;

    // End of frame: destroys what was marked, advances the loads over frames, then runs the
    // requested loads and unloads, and whatever their hooks ask for, until nothing is queued.
    void EndOfFrame();
    // Unloads every scene, the persistent one too (application shut-down). Loads asked for
    // meanwhile, or still queued, are dropped: their operations never complete.
    void UnloadAll();

    // Grows whenever the world pose of any transform of these scenes changes (see
    // Transform::Version). Equal readings mean no transform moved in between, so a system that
    // mirrors poses (physics before each query) can skip comparing them one by one.
    uint64_t TransformChangeCount() const { return m_transformChanges; }

private:
    friend class GameObject;
    friend class Transform;

    struct BuildEntry {
        std::string name;
        SceneBuilder builder;
    };
    struct PendingRequest {
        bool load = true;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<SceneOperation> operation;
    };

    struct AsyncLoad {
        PendingRequest request;
        int32_t framesLoaded = 0;
    };

    bool HasQueuedWork() const;
    // Drains the queue unless a DeferScope or a frame is under way.
    void DrainIfOutermost();
    // Runs the queue until it stays empty; the caller holds a DeferScope.
    void Drain();
    void MakeActive(Scene& scene);
    // Called at the end of each frame: moves loads that have finished "loading" to the requests.
    void AdvanceAsyncLoads();
    void Request(PendingRequest request);
    void Perform(PendingRequest& request);
    void LoadNow(const std::string& name, LoadSceneMode mode);
    void UnloadNow(Scene& scene);
    // Destroys every object of the scene, including those its hooks move in, and flushes.
    void DestroyAllIn(Scene& scene);
    void MarkDestroyed(GameObject& object);
    void FlushDestroyed();

    Application& m_application;

    uint64_t m_transformChanges = 0;
    std::vector<BuildEntry> m_buildList;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_persistentScene;
    Scene* m_activeScene = nullptr;
    std::vector<GameObject*> m_destroyQueue;
    std::vector<Component*> m_componentDestroyQueue;
    std::vector<PendingRequest> m_pendingRequests;
    std::vector<AsyncLoad> m_asyncLoads;
    bool m_releasePending = false;
    int32_t m_deferDepth = 0;
};

}  // namespace engine
