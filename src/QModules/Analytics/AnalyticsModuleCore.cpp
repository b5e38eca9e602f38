/*
 * Runs the analytics pipeline from the trackers' static delegates to the service adapters. Start
 * loads settings, stored events and install parameters, subscribes, builds the adapters and opens
 * the session, in that order, because each step uses what earlier ones made. A reported event
 * passes from OnEvenTracked, which holds it until a session is open, to TrackEvent, which merges
 * tracker data, and then to InternalTrackEvent at once or through the stored queue.
 * FlushPendingEvent drains that queue. Revenue reports skip holding, merging and queueing and go
 * straight to an adapter.
 */
#include "QModules/Analytics/AnalyticsModuleCore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "QModules/Analytics/ATrackerAsset.h"
#include "QModules/Analytics/Adapters/AdjustAdapterDisabled.h"
#include "QModules/Analytics/Adapters/AdjustAdapterEnabled.h"
#include "QModules/Analytics/Adapters/AmplitudeAdapterDisabled.h"
#include "QModules/Analytics/Adapters/AmplitudeAdapterEnabled.h"
#include "QModules/Analytics/Adapters/FirebaseAdapterDisabled.h"
#include "QModules/Analytics/Adapters/FirebaseAdapterEnabled.h"
#include "QModules/Analytics/AnalyticsDebug.h"
#include "QModules/Analytics/AnalyticsModule.h"
#include "QModules/Analytics/AnalyticsModuleSettings.h"
#include "QModules/Analytics/AnalyticsModuleTracker.h"
#include "QModules/Analytics/PropertyValueText.h"
#include "QModules/Analytics/UserDataLoader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/IAdvertisingIdentifier.h"
#include "engine/platform/MemoryAttribution.h"
#include "engine/platform/MemoryEventAnalytics.h"
#include "engine/platform/MemoryProductAnalytics.h"
#include "engine/storage/MemorySettingsStore.h"

namespace QModules::Analytics {
namespace {

// True for an empty text too, as all_of holds on an empty range. The unsigned char parameter
// matters: isspace is undefined for negative char values.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string_view EndPointName(ETrackingEndpoint endPoint) {
    const std::string_view name = engine::EnumToString(endPoint);
    return name.empty() ? std::string_view("UNKNOWN") : name;
}

// One "key: value" line per entry, for the log. A value with no text form leaves the part after
// the colon empty.
std::string LogDictionary(const PropertyMap& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary) {
        text += key;
        text += ": ";
        text += PropertyValueText::ToText(value).value_or("");
        text += '\n';
    }
    return text;
}

const char* TrueFalse(bool flag) {
    return flag ? "True" : "False";
}

using EventTrackedDelegate = engine::Delegate<std::string_view, const PropertyMap*, ETrackingEndpoint>;
using RevenueTrackedDelegate = engine::Delegate<std::string_view, int32_t, float>;
using AdRevenueTrackedDelegate =
    engine::Delegate<std::optional<double>, std::string_view, std::string_view, std::string_view, ETrackingEndpoint>;

}  // namespace

AnalyticsModuleCore::AnalyticsModuleCore(AnalyticsModuleServices services, engine::MainThreadQueue& mainThread)
    : m_services(std::move(services)), m_mainThread(mainThread) {
    // Missing stores and services get in-memory ones, so the code below can pass them on without
    // null checks. Resources, clock and advertising identifier are not replaced: Start throws
    // without resources, and a missing identifier service gives an empty identifier.
    if (!m_services.settingsStore) {
        m_services.settingsStore = std::make_shared<engine::storage::MemorySettingsStore>();
    }
    if (!m_services.productAnalytics) {
        m_services.productAnalytics = std::make_shared<engine::platform::MemoryProductAnalytics>();
    }
    if (!m_services.eventAnalytics) {
        m_services.eventAnalytics = std::make_shared<engine::platform::MemoryEventAnalytics>();
    }
    if (!m_services.attribution) {
        m_services.attribution = std::make_shared<engine::platform::MemoryAttribution>();
    }
}

AnalyticsModuleCore::~AnalyticsModuleCore() {
    // The delegates are static and outlive this object, while their entries point to it. Left in
    // place, the next tracked event would call into freed memory.
    Unsubscribe();
}

// Runs in three stages: a synchronous setup, the awaited identifier read, then adapter
// initialisation and the session. A throw in any of these calls Abort before it reaches the
// caller.
engine::Task<> AnalyticsModuleCore::Start(std::optional<std::string> customUserId) {
    try {
        if (!m_services.resources) {
            throw std::runtime_error("Analytics settings cannot be read: no resources were given");
        }
        m_settings = AnalyticsModuleSettings::Load(*m_services.resources);
        if (!m_settings) {
            throw std::runtime_error(fmt::format("Analytics settings are missing at \"{}\"",
                                                 AnalyticsModuleSettings::SETTINGS_RESOURCE_PATH));
        }
        // Must come before CreateAdapters, which picks each adapter by the enable flags that this
        // may switch off.
        ApplyServiceKeys();
        m_eventsToTrack = TrackEventCacheDataQueue::Load(m_services.settingsStore);
        // The conversion data source is static, so it is set just for this load and cleared again
        // below.
        InstallParameters::SetConversionDataSource(m_services.settingsStore);
        m_installParameters =
            UserDataLoader::Load<InstallParameters>(m_services.settingsStore, InstallParameters::STORED_SETTINGS_KEY);
        InstallParameters::SetConversionDataSource(nullptr);
        m_installParameters.OnRead();
        AnalyticsDebug::Log(fmt::format("Pending events? {}\nhave install parameters been received? {}",
                                        m_eventsToTrack.Count(), TrueFalse(m_installParameters.haveBeenReceived())));
        // Fills m_analyticsTracker, which CreateAdapters hands to the attribution adapter.
        GetTrackers();
        // From here until a session opens, reported events are held. Revenue reports can arrive
        // before the adapters exist, so their handlers test the adapter pointer first.
        Subscribe();
        CreateAdapters(customUserId);
    } catch (...) {
        Abort();
        throw;
    }

    std::string advertisingIdentifier;
    std::exception_ptr failure;
    try {
        advertisingIdentifier = co_await ReadAdvertisingIdentifier();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Abort();
        std::rethrow_exception(failure);
    }

    try {
        // The adapters are initialised before the session opens, because with an open session
        // OnEvenTracked stops holding events and TrackEvent may use the adapters at once.
        m_analyticsTracker->SetIDFA_GAID(advertisingIdentifier);
        m_amplitude->Initialize();
        m_firebase->Initialize();
        m_adjust->Initialize(m_installParameters);
        m_analyticsTracker->StartSession();
    } catch (...) {
        Abort();
        throw;
    }
    // Opens the gate for the frame, pause and quit hooks, which do nothing before this. They
    // therefore keep running during the wait at the end of Start.
    m_isInitialized = true;
    // A copy: a tracker's Initialize may report events, which must not disturb this loop.
    const std::vector<std::shared_ptr<ATrackerAsset<void>>> trackers = m_trackers;
    for (const std::shared_ptr<ATrackerAsset<void>>& tracker : trackers) {
        tracker->Initialize();
    }
    co_await m_installParameters.waitUntilCanBeSent();
}

// Settings, the stored-event queue and the install parameters stay in memory; the next Start loads
// them again. Calling this twice is fine, since each step accepts an already empty state.
void AnalyticsModuleCore::Abort() {
    Unsubscribe();
    m_eventsBeforeSession.clear();
    m_adjust.reset();
    m_amplitude.reset();
    m_firebase.reset();
    m_trackers.clear();
    m_analyticsTracker.reset();
    m_isInitialized = false;
}

// Keys and tokens never come from the packaged settings; an enabled service without one is
// switched off, with one warning.
void AnalyticsModuleCore::ApplyServiceKeys() {
    // Overwrites whatever the asset held, even with an empty key. For example, a key of two spaces
    // counts as blank and turns an enabled service off; a service already disabled is left alone
    // without a warning.
    m_settings->amplitudeApiKey = m_services.keys.productAnalyticsKey;
    m_settings->adjustAndroidAppToken = m_services.keys.attributionAppToken;
    if (m_settings->enableAmplitudeAndroid && IsBlank(m_settings->amplitudeApiKey)) {
        AnalyticsDebug::LogWarning("The product-analytics key is empty: product analytics is off");
        m_settings->enableAmplitudeAndroid = false;
    }
    if (m_settings->enableAdjustAndroid && IsBlank(m_settings->adjustAndroidAppToken)) {
        AnalyticsDebug::LogWarning("The attribution app token is empty: attribution is off");
        m_settings->enableAdjustAndroid = false;
    }
}

// Turns the class names in the settings into tracker objects. The module's own tracker is created
// here; the others are looked up among those the caller supplied.
void AnalyticsModuleCore::GetTrackers() {
    AnalyticsDebug::Log("Getting Trackers");
    m_trackers.clear();
    for (const std::string& name : m_settings->trackers) {
        if (name == AnalyticsModuleTracker::CLASS_NAME) {
            // A second listing of the module's tracker adds nothing, so there is one session
            // owner.
            if (!m_analyticsTracker) {
                std::shared_ptr<const ITimeProvider> now = m_services.timeProvider;
                m_analyticsTracker = std::make_shared<AnalyticsModuleTracker>(
                    m_services.settingsStore, std::move(now), m_services.appInfo, m_settings->maxSessionPauseTime);
                m_trackers.push_back(m_analyticsTracker);
            }
            continue;
        }
        const auto found = std::find_if(m_services.trackers.begin(), m_services.trackers.end(),
                                        [&](const std::shared_ptr<ATrackerAsset<void>>& tracker) {
                                            return tracker && tracker->GetTrackerClassName() == name;
                                        });
        // A listed tracker that was not supplied costs a warning, not the start. Null entries in
        // the supplied list are passed over by the search above.
        if (found == m_services.trackers.end()) {
            AnalyticsDebug::LogWarning("The tracker " + name + " is listed in the settings but was not given");
            continue;
        }
        m_trackers.push_back(*found);
    }
    // This one is mandatory: Start and the pause and quit hooks use it without a null check.
    if (!m_analyticsTracker) {
        throw std::runtime_error("The analytics settings' trackers do not include the AnalyticsModuleTracker");
    }
    // The sort is stable, so trackers of equal order keep their place from the settings. With A, B
    // and C at orders 5, 0 and 5 the result is B, A, C. This order also decides who adds event
    // data first.
    std::stable_sort(m_trackers.begin(), m_trackers.end(),
                     [](const auto& a, const auto& b) { return a->executionOrder() < b->executionOrder(); });
}

void AnalyticsModuleCore::Subscribe() {
    using Base = ATrackerAsset<void>;
    Base::onRevenueTracked.Add(RevenueTrackedDelegate::From(this, &AnalyticsModuleCore::TrackRevenue));
    Base::onEventTracked.Add(EventTrackedDelegate::From(this, &AnalyticsModuleCore::OnEvenTracked));
    Base::onAdRevenueTracked.Add(AdRevenueTrackedDelegate::From(this, &AnalyticsModuleCore::OnAdRevenueTracked));
    m_subscribed = true;
}

// Removal builds delegates from the same object and method as Subscribe, so a handler added there
// must be removed here too. The flag makes a second call, such as the destructor's after Abort, do
// nothing.
void AnalyticsModuleCore::Unsubscribe() {
    if (!m_subscribed) {
        return;
    }
    using Base = ATrackerAsset<void>;
    Base::onRevenueTracked.Remove(RevenueTrackedDelegate::From(this, &AnalyticsModuleCore::TrackRevenue));
    Base::onEventTracked.Remove(EventTrackedDelegate::From(this, &AnalyticsModuleCore::OnEvenTracked));
    Base::onAdRevenueTracked.Remove(AdRevenueTrackedDelegate::From(this, &AnalyticsModuleCore::OnAdRevenueTracked));
    m_subscribed = false;
}

// Each service gets either its enabled or its disabled adapter, never null, so the sending code
// needs no look at the settings flags.
void AnalyticsModuleCore::CreateAdapters(const std::optional<std::string>& customUserId) {
    if (m_settings->enableAmplitudeAndroid) {
        m_amplitude = std::make_unique<AmplitudeAdapterEnabled>(m_settings, customUserId, m_services.productAnalytics);
    } else {
        m_amplitude = std::make_unique<AmplitudeAdapterDisabled>();
    }
    if (m_settings->enableFirebaseAndroid) {
        m_firebase = std::make_unique<FirebaseAdapterEnabled>(m_services.eventAnalytics);
    } else {
        m_firebase = std::make_unique<FirebaseAdapterDisabled>();
    }
    if (m_settings->enableAdjustAndroid) {
        // The callback captures a raw `this`; this object owns the adapter.
        m_adjust = std::make_unique<AdjustAdapterEnabled>(
            m_settings, m_analyticsTracker,
            [this](const IAttributionData& attribution) { OnAdjustAttributionChanged(attribution); },
            m_services.attribution, m_services.settingsStore, m_mainThread);
    } else {
        m_adjust = std::make_unique<AdjustAdapterDisabled>();
    }
    // The static callback is looked up when a link arrives, so it can be set or replaced after the
    // start. With none set, the link is dropped.
    m_adjust->DeferredDeeplinkReceived() = [](std::string_view link) {
        if (AnalyticsModule::DeferredDeeplinkReceived) {
            AnalyticsModule::DeferredDeeplinkReceived(link);
        }
    };
}

// A failed read counts as tracking not allowed, which leaves the identifier empty.
engine::Task<std::string> AnalyticsModuleCore::ReadAdvertisingIdentifier() {
    // A supplied asynchronous reader takes precedence, and its result is used as it is. The
    // tracking permission is checked here only for the platform service below.
    if (m_services.getAdvertisingIdentifier) {
        co_return co_await m_services.getAdvertisingIdentifier();
    }
    if (m_services.advertisingIdentifier) {
        const engine::platform::AdvertisingIdInfo info = m_services.advertisingIdentifier->Read();
        co_return info.IsTrackingAllowed() ? info.id : std::string();
    }
    co_return std::string();
}

void AnalyticsModuleCore::OnEvenTracked(std::string_view eventName, const PropertyMap* eventData,
                                        ETrackingEndpoint endPoint) {
    if (!m_analyticsTracker || !m_analyticsTracker->hasOpenSession()) {
        // Name and data belong to the caller and may be gone after this call, so both are copied.
        // Null data is kept as nullopt and becomes null again on release.
        m_eventsBeforeSession.push_back(EventCache{
            std::string(eventName), eventData ? std::optional<PropertyMap>(*eventData) : std::nullopt, endPoint});
        return;
    }
    // Held events are older than this one and go first. The list is taken before sending, so
    // that an event tracked from inside a send is held or sent in its own turn.
    std::vector<EventCache> held = std::move(m_eventsBeforeSession);
    m_eventsBeforeSession.clear();
    // Held events leave on the next event reported with a session open. If A and B were held and C
    // arrives, TrackEvent runs for A, B, C. Tracker data is merged now, so A and B carry the
    // trackers' values of this moment.
    for (const EventCache& cache : held) {
        TrackEvent(cache.eventName, cache.eventData ? &*cache.eventData : nullptr, cache.endPoint);
    }
    TrackEvent(eventName, eventData, endPoint);
}

void AnalyticsModuleCore::TrackEvent(std::string_view eventName, const PropertyMap* eventData,
                                     ETrackingEndpoint endPoint) {
    AnalyticsDebug::Log(
        fmt::format("TrackEvent [{0}]: {1} :: Install Parameters: Have been received? {2} :: Can be "
                    "sent? {3}",
                    EndPointName(endPoint), eventName, TrueFalse(m_installParameters.haveBeenReceived()),
                    TrueFalse(m_installParameters.canBeSent())));
    // Both maps are members reused from event to event, so they are cleared first; otherwise the
    // previous event's properties would leak into this one.
    m_eventDataDict.Clear();
    if (eventData != nullptr) {
        for (const auto& [key, value] : *eventData) {
            m_eventDataDict.Add(key, value);
        }
    }
    m_userDataDict.Clear();
    for (const std::shared_ptr<ATrackerAsset<void>>& tracker : m_trackers) {
        // Each tracker gets its notice before its data is read, so changes it makes there are part
        // of this event.
        tracker->OnBeforeTrackEvent(eventName);
        tracker->PopulateExtraEventData(eventName, m_eventDataDict);
        tracker->GetUserData().Populate(m_userDataDict);
    }
    // The count test keeps the order: with two events pending, a new one becomes third even if
    // sending is allowed, instead of overtaking them.
    if (!m_installParameters.canBeSent() || m_eventsToTrack.Count() > 0) {
        m_eventsToTrack.Enqueue(eventName, &m_eventDataDict, &m_userDataDict, endPoint);
        m_eventsToTrack.Save();
    } else {
        InternalTrackEvent(eventName, m_userDataDict, m_eventDataDict, endPoint);
    }
}

void AnalyticsModuleCore::InternalTrackEvent(std::string_view eventName, PropertyMap& userDataDict,
                                             const PropertyMap& eventData, ETrackingEndpoint endPoint) {
    AnalyticsDebug::Log(fmt::format("InternalTrackEvent [{}]: {}\nEventData:\n{}", EndPointName(endPoint), eventName,
                                    LogDictionary(eventData)));
    switch (endPoint) {
        case ETrackingEndpoint::AMPLITUDE:
            // Install parameters join at sending, not at queueing, so an event queued before
            // attribution arrived goes out with the parameters known by now. User data goes to
            // this endpoint alone; the other two get just the event data.
            m_installParameters.Populate(userDataDict);
            m_amplitude->TrackEvent(eventName, &eventData, &userDataDict);
            break;
        case ETrackingEndpoint::FIREBASE:
            m_firebase->TrackEvent(eventName, &eventData);
            break;
        case ETrackingEndpoint::ADJUST:
            m_adjust->TrackEvent(eventName, &eventData);
            break;
    }
}

// Sends the oldest queued event, at most one per call. Nothing happens before the start has opened
// the session or while the install parameters hold events back.
void AnalyticsModuleCore::FlushPendingEvent() {
    if (!m_isInitialized || m_eventsToTrack.Count() == 0 || !m_installParameters.canBeSent()) {
        return;
    }
    const TrackEventCacheData& record = m_eventsToTrack.Peek();
    // The record's contents are copied out, because an event tracked during the send is itself
    // enqueued and may move the record. The copy of the user data also lets InternalTrackEvent add
    // to it without changing the stored record.
    const std::string eventName = record.eventName;
    AnalyticsDebug::Log(
        fmt::format("Track Pending Event: {} :: Remaining: {}", eventName, m_eventsToTrack.Count() - 1));
    PropertyMap userData = record.GetUserData();
    const PropertyMap eventData = record.GetEventData();
    const ETrackingEndpoint endPoint = record.GetEndPoint();
    try {
        InternalTrackEvent(eventName, userData, eventData, endPoint);
    } catch (const std::exception& error) {
        // The failed event stays at the front and is tried again on the next call, so later events
        // wait behind it and the order holds.
        AnalyticsDebug::LogError(fmt::format("Sending {} failed, it stays queued: {}", eventName, error.what()));
        return;
    }
    m_eventsToTrack.Dequeue();
    m_eventsToTrack.Save();
}

void AnalyticsModuleCore::Update(float unscaledDeltaTime) {
    if (m_isInitialized && m_analyticsTracker) {
        m_analyticsTracker->UpdateTimeSpentInGame(unscaledDeltaTime);
    }
}

void AnalyticsModuleCore::OnApplicationPause(bool paused) {
    // A repeated report of the same state is ignored, so one pause leads to one PauseSession at
    // most.
    if (!m_isInitialized || paused == m_isApplicationPaused) {
        return;
    }
    m_isApplicationPaused = paused;
    // One tracker with an active interruption token is enough to make the interruption controlled.
    // The session is then neither paused nor resumed, though the trackers are still told.
    const bool controlled = std::any_of(m_trackers.begin(), m_trackers.end(),
                                        [](const auto& tracker) { return tracker->interruptionToken().isActive; });
    AnalyticsDebug::Log(fmt::format("{0}({1}): {2} = {3}", "OnApplicationPause", TrueFalse(paused),
                                    "isControlledInterruption", TrueFalse(controlled)));
    // The session resumes before the trackers hear of it and, further down, pauses after they do,
    // so what they report from OnPauseChanged comes ahead of the pause and behind the resume.
    if (!paused && !controlled) {
        m_analyticsTracker->ResumeSession();
    }
    const std::vector<std::shared_ptr<ATrackerAsset<void>>> trackers = m_trackers;
    for (const std::shared_ptr<ATrackerAsset<void>>& tracker : trackers) {
        tracker->OnPauseChanged(paused);
    }
    if (paused && !controlled) {
        m_analyticsTracker->PauseSession();
        // The system may end a paused application without further notice, so events are uploaded
        // now.
        m_amplitude->UploadEvents();
    }
}

void AnalyticsModuleCore::OnApplicationQuit() {
    if (!m_isInitialized) {
        return;
    }
    m_analyticsTracker->OnQuit();
    // Uploading comes last so that it includes anything OnQuit handed to the adapter.
    m_amplitude->UploadEvents();
}

void AnalyticsModuleCore::TrackRevenue(std::string_view itemId, int32_t quantity, float priceInUSD) {
    AnalyticsDebug::Log(
        fmt::format("TrackRevenue [{0}]:\nQuantity: {1}\nPrice in USD: {2}", itemId, quantity, priceInUSD));
    // The adapter is missing while Start is still building it; a revenue report from that time is
    // logged and dropped, not held.
    if (m_amplitude) {
        m_amplitude->TrackRevenue(itemId, quantity, priceInUSD);
    }
}

void AnalyticsModuleCore::OnAdRevenueTracked(std::optional<double> revenue, std::string_view adRevenueNetwork,
                                             std::string_view adRevenueUnit, std::string_view adRevenuePlacement,
                                             ETrackingEndpoint endPoint) {
    // Only the ADJUST endpoint takes ad revenue; the other two log an error and send nothing.
    switch (endPoint) {
        case ETrackingEndpoint::AMPLITUDE:
            AnalyticsDebug::LogError("Amplitude ad revenue tracking is not supported.");
            break;
        case ETrackingEndpoint::FIREBASE:
            AnalyticsDebug::LogError("Firebase ad revenue tracking is not supported.");
            break;
        case ETrackingEndpoint::ADJUST:
            if (m_adjust) {
                m_adjust->AdRevenueTracked(revenue, adRevenueNetwork, adRevenueUnit, adRevenuePlacement);
            }
            break;
    }
}

void AnalyticsModuleCore::OnAdjustAttributionChanged(const IAttributionData& attribution) {
    // Without the module's tracker, before a start has created it or after Abort, the attribution
    // is ignored. Otherwise the tracker is told first, before the install parameters change.
    if (!m_analyticsTracker) {
        return;
    }
    m_analyticsTracker->OnInstallParametersReceived();
    m_installParameters.UpdateWithAttribution(attribution);
}

const PropertyMap& AnalyticsModuleCore::GetAllUserData() {
    // Returns a reference to one member map, so a caller must copy what it needs before the next
    // call. Before the start has finished its setup the map comes back empty.
    m_allUserData.Clear();
    if (!m_isInitialized) {
        engine::Log::Error("Analytics Module needs to be initialized!");
        return m_allUserData;
    }
    for (const std::shared_ptr<ATrackerAsset<void>>& tracker : m_trackers) {
        tracker->GetUserData().Populate(m_allUserData);
    }
    m_installParameters.Populate(m_allUserData);
    return m_allUserData;
}

}  // namespace QModules::Analytics
