/*
 * Records analytics calls so a test can read them back. Initialize only counts, and LogEvent
 * appends whether or not Initialize came first, so a test of the call order has to check
 * InitializeCount itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/IEventAnalytics.h"

namespace engine::platform {

// The second analytics service kept in memory for tests: every call is recorded.
class MemoryEventAnalytics final : public IEventAnalytics {
public:
    struct LoggedEvent {
        std::string eventName;
        AnalyticsProperties eventProperties;
    };

    void Initialize() override { ++m_initializeCount; }
    void LogEvent(std::string_view eventName, const AnalyticsProperties& eventProperties) override {
        // Copies name and properties, so the record outlives the caller's string view.
        m_events.push_back(LoggedEvent{std::string(eventName), eventProperties});
    }

    int32_t InitializeCount() const { return m_initializeCount; }
    const std::vector<LoggedEvent>& Events() const { return m_events; }

private:
    int32_t m_initializeCount = 0;
    std::vector<LoggedEvent> m_events;
};

}  // namespace engine::platform
