#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform/IEventAnalytics.h"
#include "engine/platform/JsonLinesFile.h"

namespace engine::platform {

// The desktop stand-in for the second analytics service: sends nothing and writes every call as
// one JSON line to FILE_NAME in the data directory.
class DesktopEventAnalytics final : public IEventAnalytics {
public:
    static constexpr std::string_view FILE_NAME = "event_analytics.jsonl";

    explicit DesktopEventAnalytics(const std::filesystem::path& dataDirectory);

    void Initialize() override;
    void LogEvent(std::string_view eventName, const AnalyticsProperties& eventProperties) override;

    const std::filesystem::path& File() const { return m_file.File(); }

private:
    JsonLinesFile m_file;
};

}  // namespace engine::platform
