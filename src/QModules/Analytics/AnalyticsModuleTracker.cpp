/*
 * Turns the start, pause, resume and quit calls into play sessions and reports them as events. The
 * persistent user record holds the session state, and m_logic does the arithmetic on that same
 * record. Because the open flag and the time stamps are saved, a session that was never closed can
 * be ended by a later StartSession. m_logic stays empty until a method first needs it, so the
 * methods that can run before StartSession create or check it themselves.
 */
#include "QModules/Analytics/AnalyticsModuleTracker.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "QModules/Analytics/AnalyticsCalendar.h"
#include "QModules/Analytics/AnalyticsDebug.h"
#include "QModules/Analytics/CustomTimeProvider.h"
#include "QModules/Analytics/ITimeProvider.h"

namespace QModules::Analytics {

AnalyticsModuleTracker::AnalyticsModuleTracker(std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                                               std::shared_ptr<const ITimeProvider> now, AnalyticsAppInfo appInfo,
                                               float maxSessionPauseTime)
    : ATrackerAsset<AnalyticsUserData>(std::move(settingsStore)),
      m_now(std::move(now)),
      m_appInfo(std::move(appInfo)),
      m_maxSessionPauseTime(maxSessionPauseTime) {
    // InitializeUserData reads this source, so it has to be set before a new record is filled. The
    // members are passed because the parameters have already been moved from.
    AnalyticsUserData::SetNewRecordSource(m_appInfo, m_now);
}

void AnalyticsModuleTracker::OnBeforeTrackEvent(std::string_view eventName) {
    AnalyticsUserData& data = userData();
    if (!data.hasOpenSession) {
        AnalyticsDebug::LogError(
            fmt::format("The event '{}' happened BEFORE Session Start! Please report this to the "
                        "Core Team and try to find reproduction steps.",
                        eventName));
    }
    // Saved at once, so that after a run that ends without OnQuit the stamp can still serve as the
    // end of its session.
    data.lastSeen = AnalyticsCalendar::ToBinary(m_now->time());
    data.Save();
}

void AnalyticsModuleTracker::SetIDFA_GAID(std::string_view id) {
    userData().idfa_gaid = std::string(id);
}

void AnalyticsModuleTracker::StartSession() {
    AnalyticsUserData& data = userData();
    m_logic.emplace(data);
    // Must come before the logic opens the new session, which overwrites the start time and the
    // day count that the completed event reports. Passing true closes an open session however
    // short the gap was.
    EndPreviousSessionIfAppropriate(true);
    m_logic->StartSession(*m_now);
    data.appVersion = m_appInfo.version;
    // Sent once per record: the flag is cleared here and the save at the end of the method keeps
    // it cleared.
    if (data.isNewUser) {
        TrackEvent("LAUNCH_FIRST_TIME", nullptr, ETrackingEndpoint::AMPLITUDE);
        data.isNewUser = false;
    }
    eventData.Clear();
    eventData.Add("session_during_day", data.sessionDuringDayCount);
    TrackEvent("LAUNCH_SESSION_STARTED", &eventData, ETrackingEndpoint::AMPLITUDE);
    data.Save();
}

void AnalyticsModuleTracker::ResumeSession() {
    // After a short pause the session stays open and StartSession must be skipped, because it
    // would close that session regardless of the threshold.
    EndPreviousSessionIfAppropriate(false);
    if (!userData().hasOpenSession) {
        StartSession();
    }
}

void AnalyticsModuleTracker::PauseSession() {
    if (!m_logic) {
        m_logic.emplace(userData());
    }
    m_logic->PauseSession(*m_now);
}

void AnalyticsModuleTracker::OnQuit() {
    const bool open = userData().hasOpenSession;
    AnalyticsDebug::Log(
        fmt::format("{0} :: {1} = {2}", "OnApplicationQuit", "hasOpenSession", open ? "True" : "False"));
    if (open) {
        EndSession(*m_now);
    }
}

void AnalyticsModuleTracker::UpdateTimeSpentInGame(float deltaTime) {
    // Before the logic exists there is no session base to add to, so the time is dropped.
    if (m_logic) {
        m_logic->UpdateTimeSpentInGame(deltaTime);
    }
}

void AnalyticsModuleTracker::OnInstallParametersReceived() {
    AnalyticsUserData& data = userData();
    data.installParamChanged = AnalyticsCalendar::FormatDay(m_now->time());
    data.Save();
    TrackEvent("INSTALL_PARAMETERS_RECEIVED", nullptr, ETrackingEndpoint::AMPLITUDE);
    TrackEvent("INSTALL_PARAMETERS_RECEIVED", nullptr, ETrackingEndpoint::ADJUST);
}

void AnalyticsModuleTracker::EndPreviousSessionIfAppropriate(bool bypassPauseThreshold) {
    AnalyticsUserData& data = userData();
    if (!data.hasOpenSession) {
        return;
    }
    if (!m_logic) {
        m_logic.emplace(data);
    }
    // A pause stamp or a last-seen moment older than the session's start belongs to an earlier
    // session; this one cannot have ended before it began.
    const int64_t reference = std::max(m_logic->GetLastPausedTime(), data.lastSessionDateTime);
    const double pausedSeconds = AnalyticsModuleTrackerLogic::CalculateTimeSpan(*m_now, reference);
    // With a threshold of 300, a pause at 10:00:00 and a return at 10:04:00 gives 240 seconds and
    // the session goes on. A return at 10:06:00 gives 360 and ends it; exactly 300 still
    // continues.
    if (pausedSeconds > static_cast<double>(m_maxSessionPauseTime) || bypassPauseThreshold) {
        // The fixed clock makes the session end at the reference moment, so the time away is not
        // counted in session_time.
        EndSession(CustomTimeProvider(AnalyticsCalendar::FromBinary(reference)));
    }
}

void AnalyticsModuleTracker::EndSession(const ITimeProvider& timeProvider) {
    AnalyticsUserData& data = userData();
    if (!m_logic) {
        m_logic.emplace(data);
    }
    const double sessionTime = m_logic->CalculateSessionTime(timeProvider);
    // eventData is reused between events, so it is emptied to keep the properties of an earlier
    // event out of this one.
    eventData.Clear();
    eventData.Add("session_time", sessionTime);
    eventData.Add("session_during_day", data.sessionDuringDayCount);
    // Sent while the session is still marked open, since OnBeforeTrackEvent logs an error for an
    // event without an open session.
    TrackEvent("LAUNCH_SESSION_COMPLETED", &eventData, ETrackingEndpoint::AMPLITUDE);
    m_logic->EndSession();
    data.Save();
}

}  // namespace QModules::Analytics
