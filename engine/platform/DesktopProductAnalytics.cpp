/*
 * Records product analytics calls as JSON lines in one file. Each method passes its arguments as
 * members to Call, which adds the method's name, and writes the result through m_file. Nothing is
 * remembered between calls, so no order is enforced and a property set earlier is not merged into
 * later events.
 */
#include "engine/platform/DesktopProductAnalytics.h"

#include <string>

#include "engine/json/Value.h"

namespace engine::platform {
namespace {

json::Value Call(std::string_view name, json::Value::Object members = {}) {
    // Inserted at the front so each line starts with its call: SetUserId with "u1" gives
    // {"call":"SetUserId","userId":"u1"}. Calls without arguments yield this member alone.
    members.insert(members.begin(), json::Member{"call", json::Value(name)});
    return json::Value(std::move(members));
}

}  // namespace

DesktopProductAnalytics::DesktopProductAnalytics(const std::filesystem::path& dataDirectory)
    : m_file(dataDirectory / FILE_NAME) {}

void DesktopProductAnalytics::SetLogging(bool enabled) {
    m_file.Write(Call("SetLogging", {{"enabled", enabled}}));
}

void DesktopProductAnalytics::Initialize(std::string_view apiKey) {
    m_file.Write(Call("Initialize", {{"hasApiKey", !apiKey.empty()}}));
}

void DesktopProductAnalytics::SetUserId(std::string_view userId) {
    m_file.Write(Call("SetUserId", {{"userId", userId}}));
}

void DesktopProductAnalytics::SetTrackingOptions(const TrackingOptions& options) {
    json::Value::Object flags;
    // Each option becomes a member named after it, nested under "options"; an empty set still
    // writes a line.
    for (const auto& [name, flag] : options) {
        flags.push_back(json::Member{name, flag});
    }
    m_file.Write(Call("SetTrackingOptions", {{"options", json::Value(std::move(flags))}}));
}

void DesktopProductAnalytics::ClearUserProperties() {
    m_file.Write(Call("ClearUserProperties"));
}

void DesktopProductAnalytics::SetUserProperties(const AnalyticsProperties& properties) {
    m_file.Write(Call("SetUserProperties", {{"properties", JsonLinesFile::PropertiesToJson(properties)}}));
}

void DesktopProductAnalytics::LogEvent(std::string_view eventName, const AnalyticsProperties& eventProperties) {
    m_file.Write(
        Call("LogEvent", {{"event", eventName}, {"properties", JsonLinesFile::PropertiesToJson(eventProperties)}}));
}

void DesktopProductAnalytics::UploadEvents() {
    m_file.Write(Call("UploadEvents"));
}

void DesktopProductAnalytics::LogRevenue(std::string_view productId, int32_t quantity, double price) {
    m_file.Write(Call("LogRevenue", {{"productId", productId}, {"quantity", quantity}, {"price", price}}));
}

}  // namespace engine::platform
