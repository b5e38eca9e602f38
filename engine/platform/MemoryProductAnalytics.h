/*
 * Stands in for product analytics by keeping what it is told in plain fields that tests read back.
 * Settings such as the user id hold only their latest value, while events and revenues pile up in
 * call order. User properties link the two: the current set is copied into each event as it is
 * logged. There is no lock, so calls and reads belong on one thread.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/IProductAnalytics.h"

namespace engine::platform {

// Product analytics kept in memory for tests: every call is recorded, nothing is sent.
class MemoryProductAnalytics final : public IProductAnalytics {
public:
    struct LoggedEvent {
        std::string eventName;
        AnalyticsProperties eventProperties;
        // The user properties set when the event was logged.
        AnalyticsProperties userProperties;
    };
    struct LoggedRevenue {
        std::string productId;
        int32_t quantity = 0;
        double price = 0.0;
    };

    void SetLogging(bool enabled) override { m_logging = enabled; }
    void Initialize(std::string_view apiKey) override;
    void SetUserId(std::string_view userId) override { m_userId = std::string(userId); }
    // Replaces the whole list; options from an earlier call are not merged in.
    void SetTrackingOptions(const TrackingOptions& options) override { m_trackingOptions = options; }
    void ClearUserProperties() override { m_userProperties.clear(); }
    // Also a full replacement: setting {a} and then {b} leaves only {b} for the next event.
    void SetUserProperties(const AnalyticsProperties& properties) override { m_userProperties = properties; }
    void LogEvent(std::string_view eventName, const AnalyticsProperties& eventProperties) override;
    // Only counts; the logged events stay in Events.
    void UploadEvents() override { ++m_uploadCount; }
    void LogRevenue(std::string_view productId, int32_t quantity, double price) override;

    bool IsInitialized() const { return m_initializeCount > 0; }
    int32_t InitializeCount() const { return m_initializeCount; }
    const std::string& ApiKey() const { return m_apiKey; }
    const std::string& UserId() const { return m_userId; }
    bool IsLogging() const { return m_logging; }
    const TrackingOptions& GetTrackingOptions() const { return m_trackingOptions; }
    const AnalyticsProperties& UserProperties() const { return m_userProperties; }
    // The reference shows later events too, but a further LogEvent may reallocate the vector and
    // invalidate references to its elements.
    const std::vector<LoggedEvent>& Events() const { return m_events; }
    // The names of the logged events, in order.
    std::vector<std::string> EventNames() const;
    int32_t UploadCount() const { return m_uploadCount; }
    const std::vector<LoggedRevenue>& Revenues() const { return m_revenues; }

private:
    int32_t m_initializeCount = 0;
    std::string m_apiKey;
    std::string m_userId;
    bool m_logging = false;
    TrackingOptions m_trackingOptions;
    AnalyticsProperties m_userProperties;
    std::vector<LoggedEvent> m_events;
    int32_t m_uploadCount = 0;
    std::vector<LoggedRevenue> m_revenues;
};

}  // namespace engine::platform
