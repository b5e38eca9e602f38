/*
 * Gathers the analytics module's services into one AnalyticsModuleServices and starts the module
 * with it. Initialize is the entry point: it returns early when the module already runs, otherwise
 * MakeServices reads the injected members at that moment and hands over the result. A tracker that
 * is absent or not ready by then is left out, so the consent module has to be initialised first
 * for its tracker to take part.
 */
#include "Services/Analytics/AnalyticsService.h"

#include <string>
#include <utility>

#include "QModules/Analytics/AnalyticsModule.h"
#include "QModules/Analytics/AnalyticsModuleServices.h"
#include "QModules/Analytics/AnalyticsSecrets.h"
#include "QModules/UserConsent/AAdvertisingIdentifier.h"
#include "QModules/UserConsent/UserConsentModule.h"
#include "QModules/UserConsent/UserConsentTracker.h"
#include "Services/Analytics/AnalyticsTracker.h"
#include "Services/Analytics/DeviceIdentifier.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/SettingsStore.h"

namespace GRVN::Services::Analytics {
namespace {

constexpr const char* PRODUCT_NAME = "grvn";
// The game's version as analytics reports it.
constexpr const char* APP_VERSION = "0.1.0";

// The consent module's identifier; an empty one when the module cannot be set up.
engine::Task<std::string> ConsentedIdentifier(std::shared_ptr<QModules::UserConsent::UserConsentModule> consent) {
    // The pointer is a by-value parameter, so the coroutine's own frame keeps the module alive
    // while the identifier is awaited, even if the caller lets go of it.
    if (!consent) {
        co_return std::string();
    }
    co_return co_await consent->advertisingIdentifier().GetAsync();
}

}  // namespace

AnalyticsService::AnalyticsService(std::shared_ptr<engine::SceneManager> scenes,
                                   std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                                   engine::di::Optional<engine::storage::SettingsStore> settingsFile,
                                   std::shared_ptr<engine::assets::Resources> resources,
                                   std::shared_ptr<engine::platform::IProductAnalytics> productAnalytics,
                                   std::shared_ptr<engine::platform::IEventAnalytics> eventAnalytics,
                                   std::shared_ptr<engine::platform::IAttribution> attribution,
                                   std::shared_ptr<QModules::UserConsent::UserConsentModule> consent,
                                   engine::di::Optional<AnalyticsTracker> tracker)
    : m_scenes(std::move(scenes)),
      m_settingsStore(std::move(settingsStore)),
      m_settingsFile(std::move(settingsFile)),
      m_resources(std::move(resources)),
      m_productAnalytics(std::move(productAnalytics)),
      m_eventAnalytics(std::move(eventAnalytics)),
      m_attribution(std::move(attribution)),
      m_consent(std::move(consent)),
      m_tracker(std::move(tracker)) {}

QModules::Analytics::AnalyticsModuleServices AnalyticsService::MakeServices() const {
    QModules::Analytics::AnalyticsModuleServices services;
    services.settingsStore = m_settingsStore;
    services.resources = m_resources;
    services.productAnalytics = m_productAnalytics;
    services.eventAnalytics = m_eventAnalytics;
    services.attribution = m_attribution;
    // The lambda is not a coroutine itself: it passes on a copy of its captured pointer, so a
    // running task does not depend on the lambda still existing.
    services.getAdvertisingIdentifier = [consent = m_consent] { return ConsentedIdentifier(consent); };
    // Without a settings file there is no keys file beside it: the environment alone.
    const std::filesystem::path keysFile =
        m_settingsFile ? m_settingsFile->File().parent_path() / QModules::Analytics::AnalyticsSecrets::FILE_NAME
                       : std::filesystem::path();
    // With the settings in data/settings.json the path is data/ followed by FILE_NAME; with no
    // settings file it is empty.
    services.keys = QModules::Analytics::AnalyticsSecrets::Read(keysFile);
    services.appInfo.productName = PRODUCT_NAME;
    services.appInfo.version = APP_VERSION;
    // Unlike the settings file and the game's tracker, the settings store is required here.
    services.appInfo.deviceId = DeviceIdentifier::GetOrCreate(*m_settingsStore);
    if (m_tracker) {
        services.trackers.push_back(m_tracker);
    }
    // A consent module that exists but is not initialised yet is skipped, and nothing here adds
    // its tracker afterwards.
    if (m_consent && m_consent->IsInitialized()) {
        services.trackers.push_back(m_consent->tracker());
    }
    return services;
}

engine::Task<> AnalyticsService::Initialize() {
    if (QModules::Analytics::AnalyticsModule::isInitialized()) {
        co_return;
    }
    GRVNLogger::Log("[AnalyticsInitialization] Initializing...");
    co_await QModules::Analytics::AnalyticsModule::Initialize(*m_scenes, MakeServices());
    // Reached once the awaited start returns, so it marks the end of the attempt and does not
    // prove success.
    GRVNLogger::Log("[AnalyticsInitialization] Initialization finished.");
}

}  // namespace GRVN::Services::Analytics
