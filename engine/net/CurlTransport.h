#pragma once

#include <memory>
#include <mutex>

#include "engine/net/IHttpTransport.h"

namespace engine::net {

class CurlWorker;

// The transport over libcurl. One worker thread carries every request at once; completions are
// called on that thread. Only http and https addresses are accepted, redirects are not followed,
// and https always verifies the server's certificate and host name against the system's
// certificate store: there is no switch to turn that off. The worker starts with the first
// request, so a transport that sends nothing costs nothing. The destructor aborts what is in
// flight, without calling its completions, and joins the worker.
class CurlTransport final : public IHttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    // Any thread.
    void Send(const HttpRequest& request, Completion onDone) override;

private:
    std::mutex m_mutex;
    std::unique_ptr<CurlWorker> m_worker;
};

}  // namespace engine::net
