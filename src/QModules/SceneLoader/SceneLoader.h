#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "QModules/SceneLoader/SceneLoadInfo.h"
#include "engine/assets/Resources.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/Ref.h"

namespace engine {
class Application;
class Scene;
class SceneOperation;
}  // namespace engine

namespace QModules::SceneLoader {

class SceneLoaderSettings;

// Adds scenes to the running game and removes them on request, one request at a time, together
// with the scenes each depends on (see SceneLoadInfo), and reports per-scene and overall
// progress in percent through the class-level events below.
//
// There is one loader per run, on the persistent object "SceneLoader" made by CreateInstance
// before the first scene loads. Without its settings asset it logs that once and stays inert:
// requests do nothing and their callbacks never run. With them it records every scene the
// engine reports as loaded, and forgets every scene the engine unloads, whoever asked for it.
//
// One operation (the start-up one or one request) runs at a time; requests made meanwhile wait
// in a queue, first in, first out, and each completion performs the next. Each step of an
// operation loads or unloads one scene; after the k-th of n steps the overall figure is
// 100·k / n, and during a step it rises towards that with the engine's progress.
//
// Main thread only. The class-level members outlive the loader; `isBusy` and the instance are
// reset when it is destroyed, the events are left to their subscribers.
class SceneLoader : public engine::Component {
public:
    enum class Status : int32_t { Loading = 0, Loaded = 1, Unloading = 2, Unloaded = 3 };
    friend constexpr auto EnumEntries(Status) {
        return std::array{engine::EnumEntry{Status::Loading, "Loading"}, engine::EnumEntry{Status::Loaded, "Loaded"},
                          engine::EnumEntry{Status::Unloading, "Unloading"},
                          engine::EnumEntry{Status::Unloaded, "Unloaded"}};
    }

    struct State {
        Status status = Status::Unloaded;
        // 0 to 100.
        float progressPercent = 0.0f;

        // "Loading: 40%".
        std::string ToString() const;
        bool operator==(const State&) const = default;
    };

    // One step of an operation.
    struct SceneAction {
        enum class Type : int32_t { Load = 0, Unload = 1 };
        friend constexpr auto EnumEntries(Type) {
            return std::array{engine::EnumEntry{Type::Load, "Load"}, engine::EnumEntry{Type::Unload, "Unload"}};
        }

        std::string sceneName;
        Type type = Type::Load;

        bool operator==(const SceneAction&) const = default;
    };

    // A request's callback; it may be empty.
    using Callback = engine::Delegate<>;

    struct IRequest {
        virtual ~IRequest() = default;
    };
    struct RequestLoadScene : IRequest {
        std::string scene;
        Callback loadingCallback;
        Callback unloadingCallback;
        bool reloadIfExists = true;
        // Kept so that a reload asks for the others to be unloaded as the request did.
        bool unloadOthers = true;
    };
    struct RequestUnloadScene : IRequest {
        std::string scene;
        Callback unloadingCallback;
    };
    struct RequestUnloadGroup : IRequest {
        std::string groupId;
        Callback callback;
    };
    struct RequestUnloadAll : IRequest {
        std::optional<std::vector<std::string>> preserveList;
        Callback callback;
    };

    using SceneLoadProgress = engine::Delegate<const std::string&, float, float>;
    using LoadingComplete = engine::Delegate<const std::string&>;
    using GeneralSceneLoadProgress = engine::Delegate<float>;
    using SceneUnloadProgress = engine::Delegate<const std::string&, float, float>;
    using UnloadingComplete = engine::Delegate<const std::string&>;
    using GeneralSceneUnloadProgress = engine::Delegate<float>;

    // (sceneName, progressPercent, generalProgressPercent) while a scene loads, and at 100 when
    // its step completes.
    static inline engine::Event<const std::string&, float, float> OnSceneLoadProgressUpdate;
    // (sceneName) when a load step completes.
    static inline engine::Event<const std::string&> OnLoadingPartComplete;
    // (sceneName) when a load request completes: the requested scene, or at start-up each scene
    // the start-up operation handled.
    static inline engine::Event<const std::string&> OnLoadingComplete;
    // (generalProgressPercent), right after each OnSceneLoadProgressUpdate.
    static inline engine::Event<float> OnGeneralSceneLoadProgressUpdate;
    static inline engine::Event<const std::string&, float, float> OnSceneUnloadProgressUpdate;
    static inline engine::Event<const std::string&> OnUnloadingPartComplete;
    // (sceneName) when an unload request completes: the requested scene, or each scene a group
    // or unload-all request unloaded.
    static inline engine::Event<const std::string&> OnUnloadingComplete;
    static inline engine::Event<float> OnGeneralSceneUnloadProgressUpdate;

    // Makes the persistent object "SceneLoader" with its loader, remembers it as the instance and
    // initialises it from the settings asset in `resources`. Returns the existing loader when
    // there is one. Call it before the application opens its first scene.
    static engine::Ref<SceneLoader> CreateInstance(engine::Application& application,
                                                   const engine::assets::Resources& resources);
    // The loader; made again, for the application of the last CreateInstance, when it was
    // destroyed. Empty (logged) when CreateInstance never ran or the application has shut down.
    static engine::Ref<SceneLoader> Instance();
    // True while an operation runs.
    static bool isBusy() { return s_isBusy; }
    // (Unloaded, 0) for a scene without a record, or without a loader.
    static State GetSceneState(const std::string& scene);
    static State GetSceneState(const engine::Scene& scene);

    // Loads the scene with its dependencies unless it is loaded: a loaded scene is reloaded
    // (unloaded with the scenes loaded after it, then loaded again) when `reloadIfExists`, else
    // only `loadingCallback` runs. `unloadingCallback` runs once, when the scene is next
    // unloaded by this loader. With `unloadOthers`, every other scene that is neither persistent
    // nor a dependency of this one is unloaded afterwards.
    static void LoadScene(const std::string& scene, Callback loadingCallback = {}, Callback unloadingCallback = {},
                          bool reloadIfExists = true, bool unloadOthers = true);
    // Unloads the scene, then the scenes loaded after it; the scenes loaded before it stay.
    static void UnloadScene(const std::string& scene, Callback callback = {});
    // Unloads every recorded scene of the group (not the scenes that depend on them).
    static void UnloadGroup(const std::string& groupId, Callback callback = {});
    // Unloads every recorded scene that is not persistent and not preserved: each listed scene
    // that is loaded preserves itself and its direct dependencies.
    static void UnloadAll(std::optional<std::vector<std::string>> preserveList = std::nullopt, Callback callback = {});

    // The loader's own view, for tests and tools.
    const SceneLoaderSettings* Settings() const { return m_settings.get(); }
    // Recorded scenes in the order they were first recorded.
    std::vector<std::string> LoadedSceneNames() const;
    // Names that became active, oldest first.
    const std::vector<std::string>& ActiveSceneNames() const { return m_activeScenes; }

protected:
    void OnDestroy() override;

private:
    // Does nothing when the settings are already held.
    void Init(const engine::assets::Resources& resources);
    void InitScenesList();
    void LoadRequirementsForInitialScenes();

    // Queues the request and performs the oldest waiting one unless an operation runs.
    void Request(std::unique_ptr<IRequest> request);
    void PerformNextRequest();
    void Perform(const RequestLoadScene& request);
    void Perform(const RequestUnloadScene& request);
    void Perform(const RequestUnloadGroup& request);
    void Perform(const RequestUnloadAll& request);
    // Marks the loader busy and starts a new list of steps.
    void BeginOperation();
    // Starts an operation over the steps already in the action list.
    void StartOperation(std::function<void()> completion);
    // The completion of a group or unload-all request.
    std::function<void()> UnloadsCompletion(std::vector<std::string> unloaded, Callback callback);

    // Which scenes one operation's expansion has reached: true once a scene's expansion ended,
    // false while it runs (meeting it then is a cycle, which is cut).
    using Expansion = std::unordered_map<std::string, bool>;
    void AddLoadSteps(const std::string& scene, Expansion& expansion, std::vector<std::string>& path);
    void AddUnloadSteps(const std::string& scene, Expansion& expansion, std::vector<std::string>& path);
    // Whether the expansion of the scene should go on; logs a cycle.
    bool EnterExpansion(const std::string& scene, Expansion& expansion, const std::vector<std::string>& path) const;
    // Keeps the first step of each scene name, whatever its type.
    void OptimizeHandles();

    void HandleNext();
    engine::Task<> LoadSceneAsync(std::string scene, uint64_t step);
    engine::Task<> UnloadSceneAsync(std::string scene, uint64_t step);
    // Once a frame until the step's operation is done or another step began: the scene's state
    // and both progress events.
    engine::Task<> ReportProgress(std::string scene, std::shared_ptr<engine::SceneOperation> operation, uint64_t step,
                                  Status status, engine::Event<const std::string&, float, float>& sceneProgress,
                                  engine::Event<float>& overallProgress);
    // The overall figure at the start of the head step.
    float StartingShare() const;
    // The overall figure once the head step completes; takes the head out.
    float CompleteHeadStep();
    bool HeadIs(const std::string& scene, SceneAction::Type type) const;

    void OnSceneLoaded(const std::string& scene);
    void OnSceneUnloaded(const std::string& scene);
    void HandleEngineSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    void HandleEngineSceneUnloaded(engine::Scene& scene);
    void RecordLoaded(const std::string& scene);
    // Drops the records of a scene the engine has closed.
    void Forget(const std::string& scene);
    void MakeActive(const std::string& scene) const;

    static inline engine::Ref<SceneLoader> s_instance;
    static inline bool s_isBusy = false;
    // What Instance needs to make the loader again; cleared when the application shuts down.
    static inline engine::Application* s_application = nullptr;
    static inline std::optional<engine::assets::Resources> s_resources;

    std::shared_ptr<SceneLoaderSettings> m_settings;
    bool m_initialized = false;
    bool m_listening = false;
    std::deque<std::unique_ptr<IRequest>> m_requests;
    // Every recorded scene with its settings entry, or none when the settings do not list it.
    tsl::ordered_map<std::string, std::optional<SceneLoadInfo>> m_loadedScenes;
    tsl::ordered_map<std::string, State> m_sceneStates;
    tsl::ordered_map<std::string, std::vector<Callback>> m_unloadCallbacks;
    // The steps of the running operation; the head is in progress.
    std::deque<SceneAction> m_actions;
    std::vector<std::string> m_activeScenes;
    int32_t m_totalSteps = 0;
    // Grows with each step started, so that a step's coroutine can tell it is no longer current.
    uint64_t m_step = 0;
    std::function<void()> m_onComplete;
};

}  // namespace QModules::SceneLoader
