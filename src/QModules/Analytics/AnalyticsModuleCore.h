#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QModules/Analytics/AnalyticsModuleServices.h"
#include "QModules/Analytics/ETrackingEndpoint.h"
#include "QModules/Analytics/InstallParameters.h"
#include "QModules/Analytics/PropertyMap.h"
#include "QModules/Analytics/TrackEventCacheDataQueue.h"
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"

namespace engine {
class MainThreadQueue;
}

namespace QModules::Analytics {

class AnalyticsModuleSettings;
class AnalyticsModuleTracker;
class IAdjustAdapter;
class IAmplitudeAdapter;
class IAttributionData;
class IFirebaseAdapter;

// The workings of the analytics module, apart from its scene object: the start, the merging and
// routing of events, the events held while no session is open, the stored queue of pending
// events, pause, resume and quit. AnalyticsModule drives it from its frame hooks. Main thread only.
//
// An event tracked while no play session is open is held in memory. Once a session is open,
// held events go out before the new one, in the order tracked. An event is merged with every
// tracker's extra properties and user data when it is tracked; it is sent at once when events
// may be sent and none is pending, else it is queued and the queue stored. The queue drains one
// event a frame: the oldest is sent, and only then taken off the queue and the queue stored, so
// an event is never lost between the two (a crash in between sends it again on the next run).
class AnalyticsModuleCore {
public:
    AnalyticsModuleCore(AnalyticsModuleServices services, engine::MainThreadQueue& mainThread);
    ~AnalyticsModuleCore();
    AnalyticsModuleCore(const AnalyticsModuleCore&) = delete;
    AnalyticsModuleCore& operator=(const AnalyticsModuleCore&) = delete;

    // The start's steps; completes once events may be sent. Throws on a missing settings asset,
    // a trackers list without the module's tracker or an invalid attribution setting, after
    // undoing what it did (Abort).
    engine::Task<> Start(std::optional<std::string> customUserId);
    // Unsubscribes what the start subscribed and drops the held events; a later Start begins
    // afresh.
    void Abort();

    void OnEvenTracked(std::string_view eventName, const PropertyMap* eventData, ETrackingEndpoint endPoint);
    void TrackRevenue(std::string_view itemId, int32_t quantity, float priceInUSD);
    void OnAdRevenueTracked(std::optional<double> revenue, std::string_view adRevenueNetwork,
                            std::string_view adRevenueUnit, std::string_view adRevenuePlacement,
                            ETrackingEndpoint endPoint);
    void OnAdjustAttributionChanged(const IAttributionData& attribution);

    // Once a frame: adds the frame's unscaled seconds to the play time.
    void Update(float unscaledDeltaTime);
    // Once a frame, after the frame's other work: sends at most one pending event.
    void FlushPendingEvent();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    // See AnalyticsModule::GetAllUserData.
    const PropertyMap& GetAllUserData();

    bool IsInitialized() const { return m_isInitialized; }
    const std::shared_ptr<AnalyticsModuleSettings>& Settings() const { return m_settings; }
    AnalyticsModuleTracker* ModuleTracker() const { return m_analyticsTracker.get(); }
    const InstallParameters& GetInstallParameters() const { return m_installParameters; }
    size_t PendingCount() const { return m_eventsToTrack.Count(); }
    size_t HeldCount() const { return m_eventsBeforeSession.size(); }

private:
    struct EventCache {
        std::string eventName;
        std::optional<PropertyMap> eventData;
        ETrackingEndpoint endPoint = ETrackingEndpoint::AMPLITUDE;
    };

    void ApplyServiceKeys();
    void GetTrackers();
    void Subscribe();
    void Unsubscribe();
    void CreateAdapters(const std::optional<std::string>& customUserId);
    engine::Task<std::string> ReadAdvertisingIdentifier();
    void TrackEvent(std::string_view eventName, const PropertyMap* eventData, ETrackingEndpoint endPoint);
    void InternalTrackEvent(std::string_view eventName, PropertyMap& userDataDict, const PropertyMap& eventData,
                            ETrackingEndpoint endPoint);

    AnalyticsModuleServices m_services;
    engine::MainThreadQueue& m_mainThread;
    std::shared_ptr<AnalyticsModuleSettings> m_settings;

    std::vector<EventCache> m_eventsBeforeSession;
    TrackEventCacheDataQueue m_eventsToTrack;
    PropertyMap m_eventDataDict;
    PropertyMap m_userDataDict;
    PropertyMap m_allUserData;
    std::unique_ptr<IAmplitudeAdapter> m_amplitude;
    std::unique_ptr<IFirebaseAdapter> m_firebase;
    std::unique_ptr<IAdjustAdapter> m_adjust;
    InstallParameters m_installParameters;
    std::shared_ptr<AnalyticsModuleTracker> m_analyticsTracker;
    std::vector<std::shared_ptr<ATrackerAsset<void>>> m_trackers;
    bool m_isApplicationPaused = false;
    bool m_subscribed = false;
    bool m_isInitialized = false;
};

}  // namespace QModules::Analytics
