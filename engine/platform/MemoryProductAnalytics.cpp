/*
 * Implements the recording calls that build entries, plus a name-only view of the events. Each
 * entry owns copies of its arguments.
 */
#include "engine/platform/MemoryProductAnalytics.h"

namespace engine::platform {

void MemoryProductAnalytics::Initialize(std::string_view apiKey) {
    ++m_initializeCount;
    // A repeated call replaces the key and raises the count.
    m_apiKey = std::string(apiKey);
}

void MemoryProductAnalytics::LogEvent(std::string_view eventName, const AnalyticsProperties& eventProperties) {
    // Copies the user properties as they stand now, so later changes leave this entry untouched.
    m_events.push_back(LoggedEvent{std::string(eventName), eventProperties, m_userProperties});
}

void MemoryProductAnalytics::LogRevenue(std::string_view productId, int32_t quantity, double price) {
    m_revenues.push_back(LoggedRevenue{std::string(productId), quantity, price});
}

std::vector<std::string> MemoryProductAnalytics::EventNames() const {
    std::vector<std::string> names;
    names.reserve(m_events.size());
    for (const LoggedEvent& event : m_events) {
        names.push_back(event.eventName);
    }
    return names;
}

}  // namespace engine::platform
