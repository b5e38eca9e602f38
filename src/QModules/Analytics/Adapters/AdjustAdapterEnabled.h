#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QModules/Analytics/Adapters/IAdjustAdapter.h"
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/platform/AttributionData.h"

namespace engine {
class MainThreadQueue;
}
namespace engine::platform {
class IAttribution;
struct AttributionConfig;
}  // namespace engine::platform
namespace engine::storage {
class ISettingsStore;
}

namespace QModules::Analytics {

class AnalyticsModuleSettings;
class AnalyticsModuleTracker;
class AttributionHandOff;
class IAttributionData;
enum class EnvironmentType : int32_t;
enum class LogLevel : int32_t;

// Attribution on: starts the service, hands its answers to the main thread, limits the wait for
// the first one, and sends events (each progression event at most once per install, and only in
// the first days) and ad revenue. Main thread only; the service's callbacks may come on any.
class AdjustAdapterEnabled final : public IAdjustAdapter {
public:
    static constexpr std::string_view PROGRESSION_EVENTS_TRACKED_KEY = "PROGRESSION_EVENTS_TRACKED_KEY";
    // Progression events are sent only while the days after install are below this.
    static constexpr int32_t PROGRESSION_MAX_DAYS_AFTER_INSTALL = 4;
    static constexpr std::string_view AD_REVENUE_SOURCE = "ironsource_sdk";
    static constexpr std::string_view URL_STRATEGY = "india";

    using AttributionChanged = std::function<void(const IAttributionData&)>;

    AdjustAdapterEnabled(std::shared_ptr<const AnalyticsModuleSettings> settings,
                         std::shared_ptr<AnalyticsModuleTracker> analyticsTracker,
                         AttributionChanged onAttributionChanged,
                         std::shared_ptr<engine::platform::IAttribution> attribution,
                         std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                         engine::MainThreadQueue& mainThread);
    ~AdjustAdapterEnabled() override;
    AdjustAdapterEnabled(const AdjustAdapterEnabled&) = delete;
    AdjustAdapterEnabled& operator=(const AdjustAdapterEnabled&) = delete;

    // Throws std::out_of_range for an environment or log level outside its enumeration.
    void Initialize(InstallParameters& installParameters) override;
    void TrackEvent(std::string_view eventName, const PropertyMap* parameters) override;
    void AdRevenueTracked(std::optional<double> revenue, std::string_view adRevenueNetwork,
                          std::string_view adRevenueUnit, std::string_view adRevenuePlacement) override;
    DeeplinkCallback& DeferredDeeplinkReceived() override { return OnDeferredDeeplinkReceived; }

    bool CanTrackEvent(std::string_view eventName);
    static bool IsProgressionEvent(std::string_view eventName);
    bool CanTrackProgressionEvent(std::string_view eventName);
    static int32_t ToAdjustEnvironment(EnvironmentType environment);
    static int32_t ToAdjustLogLevel(LogLevel logLevel);

    // Ties the adapter's waits to its life.
    engine::CancellationToken GetCancellationToken() const { return m_lifetime.Token(); }

private:
    void TrackProgressionEvent(std::string_view eventName);
    void OnAttributionOnMainThread(const engine::platform::AttributionData& attribution);
    engine::Task<> ApplyAttribution(engine::platform::AttributionData attribution);
    engine::Task<> CheckForAttributionTimeout(InstallParameters& installParameters);

    DeeplinkCallback OnDeferredDeeplinkReceived;  // NOLINT(readability-identifier-naming)
    std::shared_ptr<const AnalyticsModuleSettings> m_settings;
    std::shared_ptr<AnalyticsModuleTracker> m_analyticsTracker;
    AttributionChanged m_onAttributionChanged;
    std::vector<std::string> m_progressionEventsTracked;
    std::shared_ptr<engine::platform::IAttribution> m_attribution;
    std::shared_ptr<engine::storage::ISettingsStore> m_settingsStore;
    std::shared_ptr<AttributionHandOff> m_handOff;
    bool m_attributionArrived = false;
    engine::CancellationSource m_lifetime;
};

}  // namespace QModules::Analytics
