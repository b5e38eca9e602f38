/*
 * Builds the sample game's events and passes them to TrackEvent. Level and pause events go to the
 * endpoint selected at that moment, the initializing event to a fixed one. The two level methods
 * share the eventData map, refilled for each event, and currentLevel, which ties an end to the
 * start before it.
 */
#include "QModules/Analytics/Samples/MyGameAnalyticsTracker.h"

#include <utility>

#include "engine/core/Log.h"

using QModules::Analytics::ETrackingEndpoint;

MyGameAnalyticsTracker::MyGameAnalyticsTracker(std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                                               uint32_t randomSeed)
    : ATrackerAsset<MyGameUserData>(std::move(settingsStore)), m_random(randomSeed) {}

void MyGameAnalyticsTracker::Initialize() {
    TrackEvent("Initializing my awesome game tracker!", nullptr, ETrackingEndpoint::AMPLITUDE);
}

void MyGameAnalyticsTracker::OnPauseChanged(bool paused) {
    TrackEvent(std::string("On Application Pause Game event :: paused? ") + (paused ? "True" : "False"), nullptr,
               m_endPoint);
}

void MyGameAnalyticsTracker::PopulateExtraEventData(std::string_view eventName,
                                                    QModules::Analytics::PropertyMap& eventDataToFill) {
    // Adds one property to either of two session events; for another name the map stays as it
    // came.
    if (eventName == "LAUNCH_SESSION_STARTED") {
        eventDataToFill.Add("game_extra", std::string("adding extra stuff"));
    } else if (eventName == "LAUNCH_SESSION_COMPLETED") {
        eventDataToFill.Add("game_extra", std::string("more stuff to add here"));
    }
}

void MyGameAnalyticsTracker::TrackLevelStart() {
    userData().gamesPlayed += 1;
    userData().Save();
    currentLevel = m_random.Range(1, 10);
    // The map is shared with TrackLevelEnd: without clearing it, the "result" of the last
    // completed level would go out with this start event.
    eventData.Clear();
    eventData.Add("level", currentLevel);
    TrackEvent("game_level_started", &eventData, m_endPoint);
}

void MyGameAnalyticsTracker::TrackLevelEnd() {
    const float roll = m_random.Value();
    eventData.Clear();
    // The level of the latest start, or 0 when nothing has set it yet.
    eventData.Add("level", currentLevel);
    // A roll of exactly 0.5 is a "lose"; 0.51 is a "win".
    eventData.Add("result", std::string(roll > 0.5f ? "win" : "lose"));
    eventData.Add("floatValue", 4.99f);
    eventData.Add("bad value", std::monostate{});
    TrackEvent("game_level_completed", &eventData, m_endPoint);
}

std::string MyGameAnalyticsTracker::SwitchEndPoint() {
    // Two calls from AMPLITUDE lead through FIREBASE back to AMPLITUDE. Another endpoint matches
    // neither branch, and its own name is returned.
    if (m_endPoint == ETrackingEndpoint::AMPLITUDE) {
        m_endPoint = ETrackingEndpoint::FIREBASE;
    } else if (m_endPoint == ETrackingEndpoint::FIREBASE) {
        m_endPoint = ETrackingEndpoint::AMPLITUDE;
    }
    return std::string(engine::EnumToString(m_endPoint));
}

void MyGameAnalyticsTracker::SwitchBlockEvents() {
    // The old state picks the message: an inactive token becomes active and logs "Blocking
    // events!".
    const bool wasActive = interruptionToken().isActive;
    interruptionToken().isActive = !wasActive;
    engine::Log::Info(wasActive ? "Unblocking events!" : "Blocking events!");
}
