#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "QModules/Analytics/AnalyticsModuleServices.h"
#include "QModules/Analytics/PropertyMap.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneManager;
}

namespace QModules::Analytics {

class AnalyticsModuleCore;
class AnalyticsModuleSettings;

// The analytics module: the one object trackers report through. Its start (Initialize) loads
// "Analytics/Settings", opens the run's first play session and releases events to the outside
// services once attribution arrived or its wait ran out; from then on it forwards pause,
// resume and quit to the play sessions and sends one pending event a frame. It lives on its own
// scene object, "__AnalyticsModule__", that survives scene changes. Main thread only.
class AnalyticsModule final : public engine::Component {
public:
    static constexpr std::string_view OBJECT_NAME = "__AnalyticsModule__";

    // Starts the module once per run. The task completes when the start is over, including the
    // wait until events may be sent; it never fails: a fault is logged, a cancellation warns
    // "Initialization Canceled!". A start that fails part way leaves nothing subscribed and holds
    // no events; calling again retries on the same module object. A call after a successful start
    // logs "Analytics Module was already initialized!"; a call while a start runs does nothing.
    static engine::Task<> Initialize(engine::SceneManager& scenes, AnalyticsModuleServices services,
                                     std::optional<std::string> customUserId = std::nullopt);

    // True from the moment the run's first play session is open until the module goes away.
    static bool isInitialized();
    // The loaded settings, or null before a start read them.
    static const AnalyticsModuleSettings* settings();
    // Called with the link when the attribution service reports a deferred deep link.
    static inline std::function<void(std::string_view)> DeferredDeeplinkReceived;

    // Every tracker's user data and then the install parameters, in tracker order; empty (with an
    // error) before the module is initialised. The same map is refilled by every call.
    static const PropertyMap& GetAllUserData();
    // One value of GetAllUserData(); none (logged) for a key nobody has.
    static std::optional<PropertyValue> GetUserData(std::string_view key);

    AnalyticsModule();
    ~AnalyticsModule() override;

    // The module's workings, for tests; null before the first start.
    AnalyticsModuleCore* Core() const { return m_core.get(); }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Task<> InternalInitialize(AnalyticsModuleServices services, std::optional<std::string> customUserId);

    std::unique_ptr<AnalyticsModuleCore> m_core;
    bool m_starting = false;
};

}  // namespace QModules::Analytics
