/*
 * Records analytics calls as JSON lines, each tagged with the name of its call. Event properties
 * go through the converter in JsonLinesFile and sit in an object of their own, apart from the
 * event name.
 */
#include "engine/platform/DesktopEventAnalytics.h"

#include "engine/json/Value.h"

namespace engine::platform {

DesktopEventAnalytics::DesktopEventAnalytics(const std::filesystem::path& dataDirectory)
    : m_file(dataDirectory / FILE_NAME) {}

void DesktopEventAnalytics::Initialize() {
    m_file.Write(json::Value::Object{{"call", "Initialize"}});
}

void DesktopEventAnalytics::LogEvent(std::string_view eventName, const AnalyticsProperties& eventProperties) {
    m_file.Write(json::Value::Object{
        {"call", "LogEvent"}, {"event", eventName}, {"properties", JsonLinesFile::PropertiesToJson(eventProperties)}});
}

}  // namespace engine::platform
