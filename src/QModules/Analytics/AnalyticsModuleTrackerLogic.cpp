/*
 * Does the session arithmetic directly on the user record, which it shares with the tracker by
 * reference. StartSession sets the counters and the play-time base, UpdateTimeSpentInGame builds
 * on that base, and the time calculations read the stamps left in the record. PauseSession saves
 * its stamp itself; the other changes stay in memory until the record is saved.
 */
#include "QModules/Analytics/AnalyticsModuleTrackerLogic.h"

#include <algorithm>
#include <cmath>

#include "QModules/Analytics/AnalyticsCalendar.h"
#include "QModules/Analytics/AnalyticsUserData.h"
#include "QModules/Analytics/ITimeProvider.h"

namespace QModules::Analytics {

AnalyticsModuleTrackerLogic::AnalyticsModuleTrackerLogic(AnalyticsUserData& userData)
    : m_userData(userData), m_timeSpentInGameOnSessionStart(userData.timeSpentInGame) {}

void AnalyticsModuleTrackerLogic::StartSession(const ITimeProvider& timeProvider) {
    m_userData.hasOpenSession = true;
    const engine::DateTime now = timeProvider.time();
    m_timeSpentInGameOnSessionStart = m_userData.timeSpentInGame;
    m_internalTimeSpentInGame = 0.0;
    m_userData.sessionCount += 1;

    const engine::DateTime lastSession = AnalyticsCalendar::FromBinary(m_userData.lastSessionDateTime);
    // Has to be decided before lastSessionDateTime is overwritten below. A second session today
    // raises the day count from 1 to 2, while the first one on another day resets it to 1 and adds
    // an active day. A new record starts with its creation time as last session, so a first
    // session that same day leaves activeDaysAfterInstall at 0.
    if (AnalyticsCalendar::IsSameDay(now, lastSession)) {
        m_userData.sessionDuringDayCount += 1;
    } else {
        m_userData.sessionDuringDayCount = 1;
        m_userData.activeDaysAfterInstall += 1;
    }

    if (m_userData.cohortDateTime <= 0) {
        m_userData.daysAfterInstall = 0;
    } else {
        const int64_t ticks = now.Ticks() - AnalyticsCalendar::FromBinary(m_userData.cohortDateTime).Ticks();
        // Integer division counts full 24-hour spans, not calendar dates: installed at 22:00 and
        // opened at 08:00 the next morning is still day 0.
        m_userData.daysAfterInstall = static_cast<int32_t>(ticks / AnalyticsCalendar::TICKS_PER_DAY);
    }
    m_userData.lastSessionDateTime = AnalyticsCalendar::ToBinary(now);
}

void AnalyticsModuleTrackerLogic::PauseSession(const ITimeProvider& timeProvider) {
    m_userData.pauseSessionDateTime = AnalyticsCalendar::ToBinary(timeProvider.time());
    m_userData.hasPausedTime = true;
    Save();
}

void AnalyticsModuleTrackerLogic::UpdateTimeSpentInGame(float deltaTime) {
    m_internalTimeSpentInGame += deltaTime;
    // Rounds the running sum, not each step, so fractions are not lost: a base of 100 and three
    // steps of 0.4 give 1.2 seconds, stored as 101.
    m_userData.timeSpentInGame =
        m_timeSpentInGameOnSessionStart + static_cast<int32_t>(std::floor(m_internalTimeSpentInGame));
}

double AnalyticsModuleTrackerLogic::CalculatePauseTime(const ITimeProvider& timeProvider) const {
    return CalculateTimeSpan(timeProvider, GetLastPausedTime());
}

double AnalyticsModuleTrackerLogic::CalculateSessionTime(const ITimeProvider& timeProvider) const {
    // A clock set back after the session start would give a negative span, which becomes 0.
    return std::max(0.0, CalculateTimeSpan(timeProvider, m_userData.lastSessionDateTime));
}

int64_t AnalyticsModuleTrackerLogic::GetLastPausedTime() const {
    return m_userData.hasPausedTime ? m_userData.pauseSessionDateTime : m_userData.lastSeen;
}

void AnalyticsModuleTrackerLogic::EndSession() {
    m_userData.hasOpenSession = false;
}

void AnalyticsModuleTrackerLogic::Save() const {
    m_userData.Save();
}

double AnalyticsModuleTrackerLogic::CalculateTimeSpan(const ITimeProvider& timeProvider, int64_t lastBinaryTime) {
    // Negative when the packed moment lies after the provider's time.
    const int64_t ticks = timeProvider.time().Ticks() - AnalyticsCalendar::FromBinary(lastBinaryTime).Ticks();
    return static_cast<double>(ticks) / static_cast<double>(engine::DateTime::TICKS_PER_SECOND);
}

}  // namespace QModules::Analytics
