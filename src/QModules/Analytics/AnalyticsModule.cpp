/*
 * Ties the analytics core to the engine: one component on a persistent object owns the core and
 * passes it the frame, pause and quit hooks. The static functions reach that component through a
 * single instance pointer, so callers need no reference to it. Initialize finds or creates the
 * component, builds a new core and awaits its start, turning the outcome into log lines.
 */
#include "QModules/Analytics/AnalyticsModule.h"

#include <exception>
#include <utility>

#include "QModules/Analytics/AnalyticsDebug.h"
#include "QModules/Analytics/AnalyticsModuleCore.h"
#include "QModules/Analytics/UtcNowProvider.h"
#include "engine/async/TaskCanceledError.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace QModules::Analytics {
namespace {

// The one module of the run; cleared when its object goes.
AnalyticsModule*& Instance() {
    static AnalyticsModule* instance = nullptr;
    return instance;
}

PropertyMap& EmptyUserData() {
    static PropertyMap empty;
    return empty;
}

}  // namespace

// Defined here, as is the destructor, because the header only forward-declares AnalyticsModuleCore
// and unique_ptr needs the full type to delete it.
AnalyticsModule::AnalyticsModule() = default;

AnalyticsModule::~AnalyticsModule() {
    if (Instance() == this) {
        Instance() = nullptr;
    }
}

engine::Task<> AnalyticsModule::Initialize(engine::SceneManager& scenes, AnalyticsModuleServices services,
                                           std::optional<std::string> customUserId) {
    // While a start is in its final wait the module already counts as initialized, so a second
    // call gets this error and not the warning below.
    if (isInitialized()) {
        AnalyticsDebug::LogError("Analytics Module was already initialized!");
        co_return;
    }
    if (Instance() == nullptr) {
        engine::Ref<engine::GameObject> object = scenes.PersistentScene().CreateGameObject(std::string(OBJECT_NAME));
        Instance() = object->AddComponent<AnalyticsModule>().Get();
    }
    AnalyticsModule* module = Instance();
    if (module->m_starting) {
        AnalyticsDebug::LogWarning("Analytics Module is already starting");
        co_return;
    }
    co_await module->InternalInitialize(std::move(services), std::move(customUserId));
}

// Each start gets a new core, and replacing the old one destroys it. After a failure the failed
// core stays until then, so settings() can still return what it loaded.
engine::Task<> AnalyticsModule::InternalInitialize(AnalyticsModuleServices services,
                                                   std::optional<std::string> customUserId) {
    m_starting = true;
    if (!services.timeProvider) {
        // Non-owning: the application, and so its clock, outlives its scene objects.
        services.timeProvider = std::make_shared<UtcNowProvider>(
            std::shared_ptr<const engine::Clock>(std::shared_ptr<void>(), &App().GetClock()));
    }
    // A start after a failed one begins afresh.
    m_core = std::make_unique<AnalyticsModuleCore>(std::move(services), App().GetScheduler().MainThread());
    std::exception_ptr failure;
    bool canceled = false;
    try {
        co_await m_core->Start(std::move(customUserId));
    } catch (const engine::TaskCanceledError&) {
        canceled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached on success, cancellation and failure alike, so a later Initialize is not turned away
    // as already starting.
    m_starting = false;
    if (canceled) {
        AnalyticsDebug::LogWarning("Initialization Canceled!");
    } else if (failure) {
        AnalyticsDebug::LogException(failure);
    }
}

bool AnalyticsModule::isInitialized() {
    const AnalyticsModule* module = Instance();
    return module != nullptr && module->m_core != nullptr && module->m_core->IsInitialized();
}

const AnalyticsModuleSettings* AnalyticsModule::settings() {
    const AnalyticsModule* module = Instance();
    return module != nullptr && module->m_core != nullptr ? module->m_core->Settings().get() : nullptr;
}

const PropertyMap& AnalyticsModule::GetAllUserData() {
    AnalyticsModule* module = Instance();
    if (module == nullptr || module->m_core == nullptr) {
        EmptyUserData().Clear();
        // Goes to the engine log directly, so it appears whatever the analytics build switches
        // are.
        engine::Log::Error("Analytics Module needs to be initialized!");
        return EmptyUserData();
    }
    return module->m_core->GetAllUserData();
}

std::optional<PropertyValue> AnalyticsModule::GetUserData(std::string_view key) {
    const PropertyValue* value = GetAllUserData().Find(key);
    if (value == nullptr) {
        AnalyticsDebug::Log("Not found value for key: " + std::string(key));
        return std::nullopt;
    }
    // Returned by value, since the next GetAllUserData call clears the map that `value` points
    // into.
    return *value;
}

void AnalyticsModule::Update() {
    if (m_core) {
        // Unscaled time keeps play time independent of the game's time scale.
        m_core->Update(GetTime().UnscaledDeltaTime());
    }
}

void AnalyticsModule::LateUpdate() {
    if (m_core) {
        m_core->FlushPendingEvent();
    }
}

void AnalyticsModule::OnApplicationPause(bool paused) {
    if (m_core) {
        m_core->OnApplicationPause(paused);
    }
}

void AnalyticsModule::OnApplicationQuit() {
    if (m_core) {
        m_core->OnApplicationQuit();
    }
}

void AnalyticsModule::OnDestroy() {
    // Compares with `this`, as the destructor does, so a module that goes late cannot clear the
    // pointer to its successor.
    if (Instance() == this) {
        Instance() = nullptr;
    }
}

}  // namespace QModules::Analytics
