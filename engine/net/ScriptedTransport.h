#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/net/IHttpTransport.h"

namespace engine::net {

// A transport that answers every request at once, inside Send, with what its handler returns,
// and keeps the requests it was sent: for tests and tools that must run without a network.
// Without a handler every request ends as a Network error. Main thread only.
class ScriptedTransport final : public IHttpTransport {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit ScriptedTransport(Handler handler = nullptr) : m_handler(std::move(handler)) {}

    void SetHandler(Handler handler) { m_handler = std::move(handler); }
    const std::vector<HttpRequest>& Requests() const { return m_requests; }

    void Send(const HttpRequest& request, Completion onDone) override;

private:
    Handler m_handler;
    std::vector<HttpRequest> m_requests;
};

}  // namespace engine::net
