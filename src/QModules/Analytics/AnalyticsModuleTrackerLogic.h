#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace QModules::Analytics {

class AnalyticsUserData;
class ITimeProvider;

// The session arithmetic over the module's user data: counters at a session start, the play
// time, the pause stamp. Holds the record by reference; the record outlives it.
class AnalyticsModuleTrackerLogic {
public:
    explicit AnalyticsModuleTrackerLogic(AnalyticsUserData& userData);

    // Opens a session at the provider's time and updates the day and session counters.
    void StartSession(const ITimeProvider& timeProvider);
    void PauseSession(const ITimeProvider& timeProvider);
    // Adds foreground seconds; the record's play time is the base plus their whole seconds.
    void UpdateTimeSpentInGame(float deltaTime);
    // Seconds from the reference moment (GetLastPausedTime) to the provider's time.
    double CalculatePauseTime(const ITimeProvider& timeProvider) const;
    // Seconds from the session start to the provider's time; never negative.
    double CalculateSessionTime(const ITimeProvider& timeProvider) const;
    // The moment the player was last seen: the last pause when one was ever stamped, else the
    // last tracked event (packed).
    int64_t GetLastPausedTime() const;
    void EndSession();
    void Save() const;

    // The provider's time minus the packed date-time, in seconds.
    static double CalculateTimeSpan(const ITimeProvider& timeProvider, int64_t lastBinaryTime);

private:
    AnalyticsUserData& m_userData;
    double m_internalTimeSpentInGame = 0.0;
    int32_t m_timeSpentInGameOnSessionStart = 0;
};

}  // namespace QModules::Analytics
