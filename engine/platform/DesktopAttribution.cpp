/*
 * Turns each tracking call into a JSON line and plays the service's reply locally. Start writes
 * its line and launches a worker that runs Answer, which waits, writes the answer line and then
 * calls the registered callback. The callback therefore runs on the worker thread, not on the
 * caller's. The mutex guards the callback, which both threads use.
 */
#include "engine/platform/DesktopAttribution.h"

#include <string>
#include <utility>

#include "engine/json/Value.h"

namespace engine::platform {

DesktopAttribution::DesktopAttribution(const std::filesystem::path& dataDirectory,
                                       std::chrono::milliseconds answerDelay)
    : m_file(dataDirectory / FILE_NAME), m_answerDelay(answerDelay) {}

DesktopAttribution::~DesktopAttribution() {
    // Answer uses this object's members, and destroying a thread that is still joinable ends the
    // process. The worker is absent if Start was never called.
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void DesktopAttribution::SetAttributionCallback(AttributionCallback callback) {
    const std::lock_guard lock(m_mutex);
    m_attributionCallback = std::move(callback);
}

// A desktop has no deferred deep links to report.
void DesktopAttribution::SetDeferredDeeplinkCallback(DeeplinkCallback /*callback*/) {}

void DesktopAttribution::Start(const AttributionConfig& config) {
    // Only the first Start counts; assigning a new thread over a joinable one would end the
    // process.
    if (m_started) {
        return;
    }
    m_started = true;
    m_file.Write(json::Value::Object{{"call", "Start"},
                                     {"hasAppToken", !config.appToken.empty()},
                                     {"environment", config.environment},
                                     {"logLevel", config.logLevel},
                                     {"sendInBackground", config.sendInBackground},
                                     {"eventBuffering", config.eventBuffering},
                                     {"urlStrategy", config.urlStrategy},
                                     {"costDataInAttribution", config.costDataInAttribution}});
    m_worker = std::thread([this] { Answer(); });
}

void DesktopAttribution::Answer() {
    std::this_thread::sleep_for(m_answerDelay);
    AttributionData attribution;
    attribution.network = std::string(ORGANIC);
    attribution.trackerName = std::string(ORGANIC);
    m_file.Write(json::Value::Object{{"call", "Attribution"}, {"network", attribution.network}});
    AttributionCallback callback;
    {
        // Copies the callback under the lock and calls it after release, so a callback that itself
        // calls SetAttributionCallback does not deadlock. One registered after this copy gets no
        // answer.
        const std::lock_guard lock(m_mutex);
        callback = m_attributionCallback;
    }
    if (callback) {
        callback(attribution);
    }
}

void DesktopAttribution::TrackEvent(std::string_view eventToken, const CallbackParameters& callbackParameters) {
    json::Value::Object parameters;
    // The parameters become a nested object, in iteration order, so their keys cannot clash with
    // the line's own.
    for (const auto& [key, text] : callbackParameters) {
        parameters.push_back(json::Member{key, text});
    }
    m_file.Write(json::Value::Object{
        {"call", "TrackEvent"}, {"event", eventToken}, {"callbackParameters", json::Value(std::move(parameters))}});
}

void DesktopAttribution::TrackAdRevenue(std::string_view source, double amount, std::string_view currency,
                                        std::string_view network, std::string_view unit, std::string_view placement) {
    m_file.Write(json::Value::Object{{"call", "TrackAdRevenue"},
                                     {"source", source},
                                     {"amount", amount},
                                     {"currency", currency},
                                     {"network", network},
                                     {"unit", unit},
                                     {"placement", placement}});
}

}  // namespace engine::platform
