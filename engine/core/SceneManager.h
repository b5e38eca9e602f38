#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Application;
class Component;
class GameObject;
class Scene;

enum class LoadSceneMode : int32_t { Single = 0, Additive = 1 };

// Builds a scene's objects; registered by name in the build list.
using SceneBuilder = std::function<void(Scene&)>;

// Progress of a requested scene load or unload.
class SceneOperation {
public:
    float Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    // Called once when the operation completes (at once if added after completion).
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Complete();

    float m_progress = 0.0f;
    bool m_done = false;
    std::vector<std::function<void()>> m_callbacks;
};

// Scenes by name from a build list, the active scene, objects that survive scene changes,
// and deferred destruction. Loads and unloads requested during a frame take effect at the
// end of that frame, after the deferred destroys; requested outside a frame, at once.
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

    // Marks for destruction at the end of the frame, with its descendants; the hooks run then.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Runs after a scene's builder and before its objects wake (the scene container's set-up).
    Event<Scene&> SceneBuilt;
    // After a scene's objects woke.
    Event<Scene&, LoadSceneMode> SceneLoaded;
    // Before a scene's objects are destroyed on unload.
    Event<Scene&> SceneUnloading;
    // After a scene has been unloaded; the scene is gone once the call returns.
    Event<Scene&> SceneUnloaded;
    Event<Scene*, Scene*> ActiveSceneChanged;

    // End of frame: destroys what was marked, advances the loads over frames, then runs the
    // requested loads and unloads.
    void EndOfFrame();
    // Unloads every scene, the persistent one too (application shut-down).
    void UnloadAll();

private:
    friend class GameObject;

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

    // Called at the end of each frame: moves loads that have finished "loading" to the requests.
    void AdvanceAsyncLoads();
    void Request(PendingRequest request);
    void Perform(PendingRequest& request);
    void PerformPendingRequests();
    void LoadNow(const std::string& name, LoadSceneMode mode);
    void UnloadNow(Scene& scene);
    void MarkDestroyed(GameObject& object);
    void FlushDestroyed();

    Application& m_application;
    std::vector<BuildEntry> m_buildList;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_persistentScene;
    Scene* m_activeScene = nullptr;
    std::vector<GameObject*> m_destroyQueue;
    std::vector<Component*> m_componentDestroyQueue;
    std::vector<PendingRequest> m_pendingRequests;
    std::vector<AsyncLoad> m_asyncLoads;
    bool m_releasePending = false;
    bool m_performingRequests = false;
};

}  // namespace engine
