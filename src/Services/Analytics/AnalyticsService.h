#pragma once

#include <memory>
#include <tuple>

#include "Services/Analytics/IAnalyticsService.h"
#include "engine/di/Dependencies.h"
#include "engine/di/Optional.h"

namespace engine {
class SceneManager;
}
namespace engine::assets {
class Resources;
}
namespace engine::platform {
class IAttribution;
class IEventAnalytics;
class IProductAnalytics;
}  // namespace engine::platform
namespace engine::storage {
class ISettingsStore;
class SettingsStore;
}  // namespace engine::storage
namespace QModules::Analytics {
struct AnalyticsModuleServices;
}
namespace QModules::UserConsent {
class UserConsentModule;
}

namespace GRVN::Services::Analytics {

class AnalyticsTracker;

// Starts the analytics module once, over the engine's outside services: the advertising
// identifier comes from the consent module, the keys from the environment or the untracked keys
// file beside the stored settings, and the game's tracker is offered among the trackers.
class AnalyticsService final : public IAnalyticsService {
public:
    using Interfaces = std::tuple<IAnalyticsService>;
    using Inject =
        engine::di::Dependencies<engine::SceneManager, engine::storage::ISettingsStore,
                                 engine::di::Optional<engine::storage::SettingsStore>, engine::assets::Resources,
                                 engine::platform::IProductAnalytics, engine::platform::IEventAnalytics,
                                 engine::platform::IAttribution, QModules::UserConsent::UserConsentModule,
                                 engine::di::Optional<AnalyticsTracker>>;

    AnalyticsService(std::shared_ptr<engine::SceneManager> scenes,
                     std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                     engine::di::Optional<engine::storage::SettingsStore> settingsFile,
                     std::shared_ptr<engine::assets::Resources> resources,
                     std::shared_ptr<engine::platform::IProductAnalytics> productAnalytics,
                     std::shared_ptr<engine::platform::IEventAnalytics> eventAnalytics,
                     std::shared_ptr<engine::platform::IAttribution> attribution,
                     std::shared_ptr<QModules::UserConsent::UserConsentModule> consent,
                     engine::di::Optional<AnalyticsTracker> tracker);

    // At once when the module already runs; otherwise logs both lines around the module's start,
    // which never fails outward (the module logs its own failures).
    engine::Task<> Initialize() override;

private:
    QModules::Analytics::AnalyticsModuleServices MakeServices() const;

    std::shared_ptr<engine::SceneManager> m_scenes;
    std::shared_ptr<engine::storage::ISettingsStore> m_settingsStore;
    std::shared_ptr<engine::storage::SettingsStore> m_settingsFile;
    std::shared_ptr<engine::assets::Resources> m_resources;
    std::shared_ptr<engine::platform::IProductAnalytics> m_productAnalytics;
    std::shared_ptr<engine::platform::IEventAnalytics> m_eventAnalytics;
    std::shared_ptr<engine::platform::IAttribution> m_attribution;
    std::shared_ptr<QModules::UserConsent::UserConsentModule> m_consent;
    std::shared_ptr<AnalyticsTracker> m_tracker;
};

}  // namespace GRVN::Services::Analytics
