#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform/IProductAnalytics.h"
#include "engine/platform/JsonLinesFile.h"

namespace engine::platform {

// The desktop stand-in for product analytics: sends nothing and writes every call as one JSON
// line ({"call":"LogEvent","event":...,"properties":{...}}) to FILE_NAME in the data directory,
// so a tester can read each event, user property and upload. The key is never written: the
// Initialize line says only whether one was given.
class DesktopProductAnalytics final : public IProductAnalytics {
public:
    static constexpr std::string_view FILE_NAME = "product_analytics.jsonl";

    explicit DesktopProductAnalytics(const std::filesystem::path& dataDirectory);

    void SetLogging(bool enabled) override;
    void Initialize(std::string_view apiKey) override;
    void SetUserId(std::string_view userId) override;
    void SetTrackingOptions(const TrackingOptions& options) override;
    void ClearUserProperties() override;
    void SetUserProperties(const AnalyticsProperties& properties) override;
    void LogEvent(std::string_view eventName, const AnalyticsProperties& eventProperties) override;
    void UploadEvents() override;
    void LogRevenue(std::string_view productId, int32_t quantity, double price) override;

    const std::filesystem::path& File() const { return m_file.File(); }

private:
    JsonLinesFile m_file;
};

}  // namespace engine::platform
