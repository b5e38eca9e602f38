/*
 * Turns queued requests into flat lists of load and unload steps and works through a list one
 * scene at a time. PerformNextRequest takes the oldest request when s_isBusy is clear, and the
 * matching Perform fills m_actions. HandleNext starts the head step; the engine's loaded and
 * unloaded events finish it through OnSceneLoaded and OnSceneUnloaded, which call HandleNext
 * again. Once the list is empty, the stored completion clears s_isBusy, raises the request's
 * completion events, runs its callback and performs the next request. The coroutines report
 * progress in between and stop when m_step has moved on.
 */
#include "QModules/SceneLoader/SceneLoader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

#include "QModules/SceneLoader/SceneLoaderDebug.h"
#include "QModules/SceneLoader/SceneLoaderSettings.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace QModules::SceneLoader {

namespace {

constexpr const char* LOADER_OBJECT_NAME = "SceneLoader";

void Run(const SceneLoader::Callback& callback) {
    if (callback) {
        callback();
    }
}

std::string JoinNames(const std::vector<std::string>& names) {
    return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

// The figure is not rounded: 37.5 prints as 37.5%.
std::string SceneLoader::State::ToString() const {
    return fmt::format("{}: {}%", engine::EnumToString(status), progressPercent);
}

engine::Ref<SceneLoader> SceneLoader::CreateInstance(engine::Application& application,
                                                     const engine::assets::Resources& resources) {
    if (s_instance) {
        return s_instance;
    }
    // Kept before the loader exists, so that Instance can make it again from the same two values
    // after it is destroyed.
    s_application = &application;
    s_resources = resources;
    engine::Ref<engine::GameObject> object =
        application.Scenes().PersistentScene().CreateGameObject(LOADER_OBJECT_NAME);
    // Assigned before Init, because the start-up operation can finish inside Init and raise
    // OnLoadingComplete. A subscriber that then requests a scene goes through Instance, which
    // would make a second loader if this were still empty.
    s_instance = object->AddComponent<SceneLoader>();
    s_instance->Init(resources);
    return s_instance;
}

engine::Ref<SceneLoader> SceneLoader::Instance() {
    if (s_instance) {
        return s_instance;
    }
    if (!s_application || !s_resources) {
        SceneLoaderDebug::LogError("There is no SceneLoader: it is made once the game starts");
        return {};
    }
    // A copy, because CreateInstance assigns its argument to s_resources; a reference into the
    // optional would make source and target the same object.
    const engine::assets::Resources resources = *s_resources;
    return CreateInstance(*s_application, resources);
}

// Reads s_instance rather than calling Instance, so asking for a state neither makes a loader nor
// logs an error.
SceneLoader::State SceneLoader::GetSceneState(const std::string& scene) {
    const SceneLoader* loader = s_instance.Get();
    if (!loader) {
        return {};
    }
    const auto found = loader->m_sceneStates.find(scene);
    return found == loader->m_sceneStates.end() ? State{} : found->second;
}

SceneLoader::State SceneLoader::GetSceneState(const engine::Scene& scene) {
    return GetSceneState(scene.Name());
}

void SceneLoader::LoadScene(const std::string& scene, Callback loadingCallback, Callback unloadingCallback,
                            bool reloadIfExists, bool unloadOthers) {
    const engine::Ref<SceneLoader> loader = Instance();
    if (!loader || !loader->m_settings) {
        return;
    }
    // Held so that scene changes the request causes wait for it to return.
    engine::SceneManager::DeferScope defer(loader->App().Scenes());
    auto load = std::make_unique<RequestLoadScene>();
    load->scene = scene;
    load->loadingCallback = std::move(loadingCallback);
    load->unloadingCallback = std::move(unloadingCallback);
    load->reloadIfExists = reloadIfExists;
    load->unloadOthers = unloadOthers;
    loader->m_requests.push_back(std::move(load));
    // Both requests are queued before either is performed, so the unload-all stands directly
    // behind its load. By the time it runs, a scene that loaded has its record and can preserve
    // itself and its direct dependencies.
    if (unloadOthers) {
        auto others = std::make_unique<RequestUnloadAll>();
        others->preserveList = std::vector<std::string>{scene};
        loader->m_requests.push_back(std::move(others));
    }
    loader->PerformNextRequest();
}

void SceneLoader::UnloadScene(const std::string& scene, Callback callback) {
    const engine::Ref<SceneLoader> loader = Instance();
    if (!loader || !loader->m_settings) {
        return;
    }
    auto request = std::make_unique<RequestUnloadScene>();
    request->scene = scene;
    request->unloadingCallback = std::move(callback);
    loader->Request(std::move(request));
}

void SceneLoader::UnloadGroup(const std::string& groupId, Callback callback) {
    const engine::Ref<SceneLoader> loader = Instance();
    if (!loader || !loader->m_settings) {
        return;
    }
    auto request = std::make_unique<RequestUnloadGroup>();
    request->groupId = groupId;
    request->callback = std::move(callback);
    loader->Request(std::move(request));
}

void SceneLoader::UnloadAll(std::optional<std::vector<std::string>> preserveList, Callback callback) {
    const engine::Ref<SceneLoader> loader = Instance();
    if (!loader || !loader->m_settings) {
        return;
    }
    auto request = std::make_unique<RequestUnloadAll>();
    request->preserveList = std::move(preserveList);
    request->callback = std::move(callback);
    loader->Request(std::move(request));
}

std::vector<std::string> SceneLoader::LoadedSceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : m_loadedScenes) {
        names.push_back(name);
    }
    return names;
}

void SceneLoader::OnDestroy() {
    // Set only when Init found the settings and subscribed; a loader without settings has nothing
    // to remove.
    if (m_listening) {
        engine::SceneManager& scenes = App().Scenes();
        scenes.SceneLoaded.Remove(
            engine::Delegate<engine::Scene&, engine::LoadSceneMode>::From(this, &SceneLoader::HandleEngineSceneLoaded));
        scenes.SceneUnloaded.Remove(
            engine::Delegate<engine::Scene&>::From(this, &SceneLoader::HandleEngineSceneUnloaded));
        m_listening = false;
    }
    // The busy flag is static and would outlive the operation it describes, leaving isBusy true
    // with no loader. A loader that is not the registered one leaves the shared state alone.
    if (s_instance.Get() == this) {
        s_instance = {};
        s_isBusy = false;
    }
    // The persistent scene unloads only when the application shuts down; then the loader is
    // not to be made again.
    if (GetScene().IsUnloading()) {
        s_application = nullptr;
        s_resources.reset();
    }
}

void SceneLoader::Init(const engine::assets::Resources& resources) {
    if (m_settings || m_initialized) {
        return;
    }
    // Set before the settings are loaded, so that a failed load is not tried again by this loader.
    m_initialized = true;
    m_settings = SceneLoaderSettings::Load(resources);
    if (!m_settings) {
        SceneLoaderDebug::LogError(
            "Cannot find SceneLoader Settings file. Please click on menu Velmo/SceneLoader/Setup!");
        return;
    }
    // Load has built the settings' scene-name map already.
    engine::SceneManager& scenes = App().Scenes();
    scenes.SceneLoaded.Add(
        engine::Delegate<engine::Scene&, engine::LoadSceneMode>::From(this, &SceneLoader::HandleEngineSceneLoaded));
    scenes.SceneUnloaded.Add(engine::Delegate<engine::Scene&>::From(this, &SceneLoader::HandleEngineSceneUnloaded));
    m_listening = true;
    // The scenes already open must be recorded before the start-up steps run: a load step for a
    // recorded scene completes at once, whereas an unrecorded one would be loaded a second time.
    // The subscriptions come earlier still, since the other steps finish through them.
    InitScenesList();
    LoadRequirementsForInitialScenes();
}

void SceneLoader::InitScenesList() {
    for (const engine::Scene* scene : App().Scenes().LoadedScenes()) {
        const SceneLoadInfo* info = m_settings->GetSceneLoadInfo(scene->Name());
        // Only the record is written here. The state stays at the default until the scene's own
        // start-up step passes through RecordLoaded.
        m_loadedScenes[scene->Name()] = info ? std::optional<SceneLoadInfo>(*info) : std::nullopt;
    }
}

void SceneLoader::LoadRequirementsForInitialScenes() {
    engine::SceneManager::DeferScope defer(App().Scenes());
    BeginOperation();
    // One expansion serves all the initial scenes, so a dependency that two of them share gets a
    // single step.
    Expansion expansion;
    std::vector<std::string> path;
    for (const std::string& scene : LoadedSceneNames()) {
        AddLoadSteps(scene, expansion, path);
    }
    OptimizeHandles();
    // The names are copied now because m_actions has been emptied by the time the completion runs.
    std::vector<std::string> names;
    for (const SceneAction& action : m_actions) {
        names.push_back(action.sceneName);
    }
    StartOperation([this, names = std::move(names)] {
        // Cleared before the events, so a request made by a subscriber can start at once, even in
        // the middle of this loop. The PerformNextRequest below then returns without effect if
        // that operation is still running.
        s_isBusy = false;
        for (const std::string& name : names) {
            OnLoadingComplete.Invoke(name);
        }
        PerformNextRequest();
    });
}

void SceneLoader::Request(std::unique_ptr<IRequest> request) {
    engine::SceneManager::DeferScope defer(App().Scenes());
    m_requests.push_back(std::move(request));
    PerformNextRequest();
}

void SceneLoader::PerformNextRequest() {
    if (s_isBusy || m_requests.empty()) {
        return;
    }
    // Moved into a local and popped before it is performed: an operation with nothing to wait for
    // completes inside Perform and calls this method again, which must find the next request at
    // the front while this one stays alive.
    const std::unique_ptr<IRequest> request = std::move(m_requests.front());
    m_requests.pop_front();
    // The request's dynamic type selects the overload. A new kind of request needs its own branch
    // here, or it is popped and dropped without running its callback.
    if (const auto* load = dynamic_cast<const RequestLoadScene*>(request.get())) {
        Perform(*load);
    } else if (const auto* unload = dynamic_cast<const RequestUnloadScene*>(request.get())) {
        Perform(*unload);
    } else if (const auto* group = dynamic_cast<const RequestUnloadGroup*>(request.get())) {
        Perform(*group);
    } else if (const auto* all = dynamic_cast<const RequestUnloadAll*>(request.get())) {
        Perform(*all);
    }
}

void SceneLoader::Perform(const RequestLoadScene& request) {
    // Registered before the loaded check, so a scene that is already open also gets the callback
    // at its next unload. Callbacks from several requests for one scene add up and run in the
    // order they were registered.
    if (request.unloadingCallback) {
        m_unloadCallbacks[request.scene].push_back(request.unloadingCallback);
    }
    const bool loaded = m_loadedScenes.contains(request.scene);
    // The unload is queued behind the requests already waiting, among them this load's own
    // unload-all, and its callback then queues the new load. The values are captured by copy
    // because the request is destroyed when PerformNextRequest returns.
    if (loaded && request.reloadIfExists) {
        SceneLoaderDebug::Log("Reloading :: " + request.scene);
        // The new load is the same request; it does not reload again should the scene be back
        // by then.
        UnloadScene(request.scene,
                    [scene = request.scene, loading = request.loadingCallback, unloading = request.unloadingCallback,
                     others = request.unloadOthers] { LoadScene(scene, loading, unloading, false, others); });
        return;
    }
    // No operation is started here, so OnLoadingComplete is not raised, and the queue has to be
    // moved on by hand because no completion will do it.
    if (loaded) {
        Run(request.loadingCallback);
        PerformNextRequest();
        return;
    }
    BeginOperation();
    Expansion expansion;
    std::vector<std::string> path;
    AddLoadSteps(request.scene, expansion, path);
    OptimizeHandles();
    StartOperation([this, scene = request.scene, callback = request.loadingCallback] {
        s_isBusy = false;
        OnLoadingComplete.Invoke(scene);
        Run(callback);
        PerformNextRequest();
    });
}

// Marks the loader busy first, so requests made by callbacks during the operation are only queued.
// m_step is deliberately not reset: a coroutine left from an earlier operation could otherwise
// find its own number current again.
void SceneLoader::BeginOperation() {
    s_isBusy = true;
    m_actions.clear();
    m_totalSteps = 0;
}

// A scene without a record still gets an unload step, which completes at once in HandleNext, so
// the events and the callback arrive as for an open scene.
void SceneLoader::Perform(const RequestUnloadScene& request) {
    BeginOperation();
    Expansion expansion;
    std::vector<std::string> path;
    AddUnloadSteps(request.scene, expansion, path);
    OptimizeHandles();
    StartOperation([this, scene = request.scene, callback = request.unloadingCallback] {
        s_isBusy = false;
        OnUnloadingComplete.Invoke(scene);
        Run(callback);
        PerformNextRequest();
    });
}

void SceneLoader::Perform(const RequestUnloadGroup& request) {
    BeginOperation();
    std::vector<std::string> unloading;
    for (const auto& [name, info] : m_loadedScenes) {
        // A scene the settings do not list belongs to no group. When nothing matches, the
        // operation has no steps and its completion runs immediately: the callback is called
        // without any OnUnloadingComplete.
        if (info && info->groupId == request.groupId) {
            m_actions.push_back({name, SceneAction::Type::Unload});
            unloading.push_back(name);
        }
    }
    OptimizeHandles();
    StartOperation(UnloadsCompletion(std::move(unloading), request.callback));
}

void SceneLoader::Perform(const RequestUnloadAll& request) {
    BeginOperation();
    std::vector<std::string> preserved;
    // An empty list counts as no list: every scene that is not persistent is unloaded.
    if (request.preserveList && !request.preserveList->empty()) {
        auto preserve = [&preserved](const std::string& name) {
            if (std::find(preserved.begin(), preserved.end(), name) == preserved.end()) {
                preserved.push_back(name);
            }
        };
        for (const std::string& name : *request.preserveList) {
            // A listed name without a record preserves nothing, not even its dependencies. For a
            // recorded Level with Base before it and Hud after it, the list {Level} preserves
            // Level, Hud and Base; whatever Base itself depends on is not followed.
            const auto found = m_loadedScenes.find(name);
            if (found == m_loadedScenes.end()) {
                continue;
            }
            preserve(name);
            if (const std::optional<SceneLoadInfo>& info = found->second) {
                std::for_each(info->loadAfterCurrent.begin(), info->loadAfterCurrent.end(), preserve);
                std::for_each(info->loadBeforeCurrent.begin(), info->loadBeforeCurrent.end(), preserve);
            }
        }
        SceneLoaderDebug::Log("Param: Preserve: " + JoinNames(*request.preserveList));
        SceneLoaderDebug::Log("Preserve: " + JoinNames(preserved));
    }
    std::vector<std::string> unloading;
    for (const auto& [name, info] : m_loadedScenes) {
        // A scene without a settings entry counts as not persistent.
        const bool persistent = info && info->isPersistent;
        if (persistent || std::find(preserved.begin(), preserved.end(), name) != preserved.end()) {
            continue;
        }
        m_actions.push_back({name, SceneAction::Type::Unload});
        unloading.push_back(name);
    }
    OptimizeHandles();
    StartOperation(UnloadsCompletion(std::move(unloading), request.callback));
}

// Fixes the step count as the divisor for the overall figures, while m_actions shrinks as steps
// finish. The completion is stored before HandleNext, which may run the whole operation before it
// returns, so callers do nothing after this call.
void SceneLoader::StartOperation(std::function<void()> completion) {
    m_totalSteps = static_cast<int32_t>(m_actions.size());
    m_onComplete = std::move(completion);
    HandleNext();
}

std::function<void()> SceneLoader::UnloadsCompletion(std::vector<std::string> unloaded, Callback callback) {
    return [this, unloaded = std::move(unloaded), callback = std::move(callback)] {
        s_isBusy = false;
        for (const std::string& name : unloaded) {
            OnUnloadingComplete.Invoke(name);
        }
        Run(callback);
        PerformNextRequest();
    };
}

bool SceneLoader::EnterExpansion(const std::string& scene, Expansion& expansion,
                                 const std::vector<std::string>& path) const {
    // Inserting false marks the scene as being expanded; the caller sets true when it is done. An
    // existing entry is left as it was, which tells a cycle from a harmless repeat.
    const auto [entry, first] = expansion.try_emplace(scene, false);
    if (first) {
        return true;
    }
    if (!entry->second) {
        // Relies on callers pushing a scene on the path before they recurse, so the search finds
        // it. With the path X, A, B and A met again, the log shows A -> B -> A; X only leads to
        // the cycle and is left out.
        std::vector<std::string> cycle(std::find(path.begin(), path.end(), scene), path.end());
        cycle.push_back(scene);
        SceneLoaderDebug::LogError(fmt::format("Scene dependencies form a cycle: {}; the repeated scene is skipped",
                                               fmt::join(cycle, " -> ")));
    }
    // A scene whose expansion ended is already in the steps, before this place.
    return false;
}

// Walks the dependencies depth first. If Level has Base before it and Hud after it, and Base has
// Core before it, the steps are Core, Base, Level, Hud. Scenes already open get steps too;
// HandleNext completes those without the engine.
void SceneLoader::AddLoadSteps(const std::string& scene, Expansion& expansion, std::vector<std::string>& path) {
    if (!EnterExpansion(scene, expansion, path)) {
        return;
    }
    const SceneLoadInfo* info = m_settings->GetSceneLoadInfo(scene);
    if (!info) {
        m_actions.push_back({scene, SceneAction::Type::Load});
        // Without this mark, a second scene that depends on this one would be reported as a cycle.
        expansion[scene] = true;
        return;
    }
    // A copy: the settings are not changed meanwhile, but the entry is read across recursion.
    const SceneLoadInfo entry = *info;
    path.push_back(scene);
    for (const std::string& before : entry.loadBeforeCurrent) {
        AddLoadSteps(before, expansion, path);
    }
    m_actions.push_back({scene, SceneAction::Type::Load});
    for (const std::string& after : entry.loadAfterCurrent) {
        AddLoadSteps(after, expansion, path);
    }
    path.pop_back();
    expansion[scene] = true;
}

// The scene itself goes first, then the scenes loaded after it, recursively: Level followed by
// Hud, itself followed by Map, gives Level, Hud, Map.
void SceneLoader::AddUnloadSteps(const std::string& scene, Expansion& expansion, std::vector<std::string>& path) {
    if (!EnterExpansion(scene, expansion, path)) {
        return;
    }
    m_actions.push_back({scene, SceneAction::Type::Unload});
    if (const SceneLoadInfo* info = m_settings->GetSceneLoadInfo(scene)) {
        const std::vector<std::string> after = info->loadAfterCurrent;
        path.push_back(scene);
        for (const std::string& name : after) {
            AddUnloadSteps(name, expansion, path);
        }
        path.pop_back();
    }
    expansion[scene] = true;
}

// The order of the kept steps is unchanged: Load A, Load B, Unload A becomes Load A, Load B. It
// must run before StartOperation, which takes the step count from the result.
void SceneLoader::OptimizeHandles() {
    std::deque<SceneAction> kept;
    for (SceneAction& action : m_actions) {
        const bool seen = std::any_of(kept.begin(), kept.end(),
                                      [&](const SceneAction& each) { return each.sceneName == action.sceneName; });
        if (!seen) {
            kept.push_back(std::move(action));
        }
    }
    m_actions = std::move(kept);
}

void SceneLoader::HandleNext() {
    if (m_actions.empty()) {
        if (m_onComplete) {
            // Taken out first: the completion may start the next operation, which sets its own.
            std::function<void()> completion = std::move(m_onComplete);
            m_onComplete = nullptr;
            completion();
        }
        return;
    }
    // A copy, because the handlers called below take the name by reference and pop the head while
    // they still use it.
    const SceneAction head = m_actions.front();
    // A new number for each step makes a progress coroutine of an earlier step stop at its next
    // frame.
    const uint64_t step = ++m_step;
    engine::SceneManager& scenes = App().Scenes();
    const bool recorded = m_loadedScenes.contains(head.sceneName);
    if (head.type == SceneAction::Type::Load) {
        // Already open, so the step completes without the engine. OnSceneLoaded calls HandleNext
        // again, so a run of such steps is worked off by recursion within one call.
        if (recorded) {
            OnSceneLoaded(head.sceneName);
        } else if (!scenes.BuildIndexOf(head.sceneName)) {
            // The engine would never finish such a load, and the loader would wait for ever.
            SceneLoaderDebug::LogError(
                fmt::format("Cannot load scene {}: it is not in the build list", head.sceneName));
            // Dropped without events, but still counted in m_totalSteps: if the first of four
            // steps is skipped, the next starts at 25 percent. The operation goes on to its
            // completion.
            m_actions.pop_front();
            HandleNext();
        } else {
            LoadSceneAsync(head.sceneName, step);
        }
        return;
    }
    // The record is stale when the engine no longer has the scene open. Dropping it sends the step
    // down the branch below that completes at once, instead of asking the engine to unload a scene
    // that is not there.
    if (recorded && !scenes.GetSceneByName(head.sceneName)) {
        Forget(head.sceneName);
    }
    if (m_loadedScenes.contains(head.sceneName)) {
        UnloadSceneAsync(head.sceneName, step);
    } else {
        OnSceneUnloaded(head.sceneName);
    }
}

// With four steps of which three remain, the share is 100 / 4 * (4 - 3) = 25. It needs a running
// operation, as no steps would mean dividing by zero.
float SceneLoader::StartingShare() const {
    const auto total = static_cast<float>(m_totalSteps);
    return 100.0f / total * (total - static_cast<float>(m_actions.size()));
}

float SceneLoader::CompleteHeadStep() {
    const auto total = static_cast<float>(m_totalSteps);
    // Read before the pop, since the formula adds the finished step separately. With four steps
    // and three remaining, the result is 25 + 25 * 1 = 50; reading it afterwards would count the
    // step twice and give 75.
    const auto remaining = static_cast<float>(m_actions.size());
    m_actions.pop_front();
    return 100.0f / total + 100.0f / total * (total - remaining);
}

// Tells whether an engine event belongs to the step in progress. The engine also reports scenes
// that others load or unload, and those must not advance the operation.
bool SceneLoader::HeadIs(const std::string& scene, SceneAction::Type type) const {
    return !m_actions.empty() && m_actions.front().sceneName == scene && m_actions.front().type == type;
}

// The name is taken by value because the coroutine outlives the caller's copy of the head step.
engine::Task<> SceneLoader::LoadSceneAsync(std::string scene, uint64_t step) {
    const std::shared_ptr<engine::SceneOperation> operation =
        App().Scenes().LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    m_sceneStates[scene] = {Status::Loading, 0.0f};
    co_await ReportProgress(std::move(scene), operation, step, Status::Loading, OnSceneLoadProgressUpdate,
                            OnGeneralSceneLoadProgressUpdate);
}

engine::Task<> SceneLoader::UnloadSceneAsync(std::string scene, uint64_t step) {
    engine::SceneManager& scenes = App().Scenes();
    // A name can occur more than once, so only its latest entry is removed here; OnSceneUnloaded
    // erases the rest. A reverse iterator's base is one element further on, hence the std::next:
    // for A, B, A and leaving A, the last entry goes and B is the next candidate.
    if (const auto last = std::find(m_activeScenes.rbegin(), m_activeScenes.rend(), scene);
        last != m_activeScenes.rend()) {
        m_activeScenes.erase(std::next(last).base());
    }
    // The latest scene that became active and is still open takes over, never the one leaving.
    for (auto name = m_activeScenes.rbegin(); name != m_activeScenes.rend(); ++name) {
        if (*name != scene && scenes.GetSceneByName(*name)) {
            MakeActive(*name);
            break;
        }
    }
    // Recorded before the unload starts: outside a frame the engine may finish it at once.
    m_sceneStates[scene] = {Status::Unloading, 0.0f};
    const std::shared_ptr<engine::SceneOperation> operation = scenes.UnloadScene(scene);
    co_await ReportProgress(std::move(scene), operation, step, Status::Unloading, OnSceneUnloadProgressUpdate,
                            OnGeneralSceneUnloadProgressUpdate);
}

// The two events are held by reference across frames, which works because the ones passed are
// static members and outlive the loader.
engine::Task<> SceneLoader::ReportProgress(std::string scene, std::shared_ptr<engine::SceneOperation> operation,
                                           uint64_t step, Status status,
                                           engine::Event<const std::string&, float, float>& sceneProgress,
                                           engine::Event<float>& overallProgress) {
    // The share of the steps done before this one, taken when the step starts.
    const float start = StartingShare();
    const auto total = static_cast<float>(m_totalSteps);
    while (true) {
        co_await engine::NextFrame();
        // The handlers increase m_step when a step completes. Without that comparison a late
        // report could overwrite the final state with Loading or Unloading.
        if (operation->IsDone() || m_step != step) {
            co_return;
        }
        const float progress = operation->Progress();
        // Full progress is left to the completion handlers, which report 100 themselves, so it is
        // not announced twice.
        if (progress != 1.0f) {
            const float percent = 100.0f * progress;
            // In the second of four steps at half progress, start is 25 and percent is 50, so
            // overall is 25 + 50 / 4 = 37.5.
            const float overall = start + percent / total;
            m_sceneStates[scene] = {status, percent};
            sceneProgress.Invoke(scene, percent, overall);
            overallProgress.Invoke(overall);
        }
    }
}

// Reached from the engine's event and from HandleNext for a scene that is already open; in both
// cases the settings can make the scene active, and its name is then added to m_activeScenes
// again.
void SceneLoader::OnSceneLoaded(const std::string& scene) {
    const SceneLoadInfo* info = m_settings->GetSceneLoadInfo(scene);
    if (info && info->setActiveAfterLoading) {
        m_activeScenes.push_back(scene);
        MakeActive(scene);
    }
    // Loaded outside the current step: it is recorded, but no progress or completion event is
    // raised.
    if (!HeadIs(scene, SceneAction::Type::Load)) {
        RecordLoaded(scene);
        return;
    }
    // The head is taken out and the step number moved on before the events. s_isBusy is still set,
    // so requests made by subscribers wait in the queue.
    const float overall = CompleteHeadStep();
    ++m_step;
    OnSceneLoadProgressUpdate.Invoke(scene, 100.0f, overall);
    OnGeneralSceneLoadProgressUpdate.Invoke(overall);
    OnLoadingPartComplete.Invoke(scene);
    // Written after the events, so a subscriber asking for the state during them still gets the
    // earlier one. HandleNext comes last because it may finish this operation and start another.
    RecordLoaded(scene);
    HandleNext();
}

void SceneLoader::OnSceneUnloaded(const std::string& scene) {
    if (!HeadIs(scene, SceneAction::Type::Unload)) {
        return;
    }
    const float overall = CompleteHeadStep();
    ++m_step;
    OnSceneUnloadProgressUpdate.Invoke(scene, 100.0f, overall);
    OnGeneralSceneUnloadProgressUpdate.Invoke(overall);
    OnUnloadingPartComplete.Invoke(scene);
    m_loadedScenes.erase(scene);
    m_sceneStates[scene] = {Status::Unloaded, 0.0f};
    std::erase(m_activeScenes, scene);
    if (auto found = m_unloadCallbacks.find(scene); found != m_unloadCallbacks.end()) {
        // Moved out and erased before they run, so a registration is used once. The map's iterator
        // gives const access to the pair, hence value(). These callbacks run before the request's
        // own, which waits for the whole operation to complete.
        const std::vector<Callback> callbacks = std::move(found.value());
        m_unloadCallbacks.erase(scene);
        for (const Callback& callback : callbacks) {
            Run(callback);
        }
    }
    HandleNext();
}

void SceneLoader::HandleEngineSceneLoaded(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    OnSceneLoaded(scene.Name());
}

void SceneLoader::HandleEngineSceneUnloaded(engine::Scene& scene) {
    if (HeadIs(scene.Name(), SceneAction::Type::Unload)) {
        OnSceneUnloaded(scene.Name());
    } else {
        // An unload that is not the current step raises no events and leaves the operation where
        // it is.
        Forget(scene.Name());
    }
}

void SceneLoader::RecordLoaded(const std::string& scene) {
    const SceneLoadInfo* info = m_settings->GetSceneLoadInfo(scene);
    // Assigning to an existing key keeps its place in the order; a scene that was unloaded in
    // between goes to the end.
    m_loadedScenes[scene] = info ? std::optional<SceneLoadInfo>(*info) : std::nullopt;
    m_sceneStates[scene] = {Status::Loaded, 100.0f};
}

// Removing the state makes GetSceneState answer Unloaded at 0 again. Callbacks in
// m_unloadCallbacks stay registered for an unload this loader carries out.
void SceneLoader::Forget(const std::string& scene) {
    m_loadedScenes.erase(scene);
    m_sceneStates.erase(scene);
    std::erase(m_activeScenes, scene);
}

void SceneLoader::MakeActive(const std::string& scene) const {
    engine::SceneManager& scenes = App().Scenes();
    engine::Scene* target = scenes.GetSceneByName(scene);
    // A scene that is not open is ignored, and one that is already active is not set again.
    if (target && scenes.ActiveScene() != target) {
        scenes.SetActiveScene(*target);
    }
}

}  // namespace QModules::SceneLoader
