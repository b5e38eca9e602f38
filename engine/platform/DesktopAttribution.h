#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/platform/IAttribution.h"
#include "engine/platform/JsonLinesFile.h"

namespace engine::platform {

// The desktop stand-in for the attribution service: sends nothing, writes every call as one
// JSON line to FILE_NAME in the data directory (never the app token), and answers Start as a
// phone's service would: from a worker thread, after `answerDelay`, with an organic install.
// The answer line is written too. The destructor waits for the worker.
class DesktopAttribution final : public IAttribution {
public:
    static constexpr std::string_view FILE_NAME = "attribution.jsonl";
    static constexpr std::string_view ORGANIC = "Organic";

    explicit DesktopAttribution(const std::filesystem::path& dataDirectory,
                                std::chrono::milliseconds answerDelay = std::chrono::milliseconds(0));
    ~DesktopAttribution() override;
    DesktopAttribution(const DesktopAttribution&) = delete;
    DesktopAttribution& operator=(const DesktopAttribution&) = delete;

    void SetAttributionCallback(AttributionCallback callback) override;
    void SetDeferredDeeplinkCallback(DeeplinkCallback callback) override;
    void Start(const AttributionConfig& config) override;
    void TrackEvent(std::string_view eventToken, const CallbackParameters& callbackParameters) override;
    void TrackAdRevenue(std::string_view source, double amount, std::string_view currency, std::string_view network,
                        std::string_view unit, std::string_view placement) override;

    const std::filesystem::path& File() const { return m_file.File(); }

private:
    void Answer();

    JsonLinesFile m_file;
    std::chrono::milliseconds m_answerDelay;
    std::mutex m_mutex;
    AttributionCallback m_attributionCallback;
    bool m_started = false;
    std::thread m_worker;
};

}  // namespace engine::platform
