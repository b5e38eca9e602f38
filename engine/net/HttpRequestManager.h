#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {
class Application;
}

namespace engine::net {

class CompletedRequests;
class IHttpTransport;

// The engine's one door to HTTP: requests go out through a transport, and their completions
// come back on the main thread, at FramePhase::Input of the first frame after they ended (so the
// frame's Update sees them), or at a Poll called by hand. It needs no scene and outlives every
// scene change. Made once per Application, which outlives it. A completion may send new requests
// or destroy its owner (never the manager); requests that end during a poll are handed over at
// the next one. A completion that throws is logged and the others still run. Destroying
// the manager destroys its transport first: requests still in flight end with it and their
// completions are never called. Main thread only.
class HttpRequestManager {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    // Without a transport, requests go through libcurl (CurlTransport).
    explicit HttpRequestManager(Application& application, std::shared_ptr<IHttpTransport> transport = nullptr);
    ~HttpRequestManager();
    HttpRequestManager(const HttpRequestManager&) = delete;
    HttpRequestManager& operator=(const HttpRequestManager&) = delete;

    // Sends one request; `onComplete` (may be empty) is called once with how it ended.
    void Send(const HttpRequest& request, Completion onComplete);

    // Requests sent that have not been handed back by a poll yet.
    int32_t InFlightCount() const { return m_inFlight; }

    // Runs the completions of the requests that have ended since the last poll.
    void Poll();

private:
    Application& m_application;
    std::shared_ptr<CompletedRequests> m_completed;
    std::shared_ptr<IHttpTransport> m_transport;
    Delegate<> m_phaseCallback;
    int32_t m_inFlight = 0;
};

}  // namespace engine::net
