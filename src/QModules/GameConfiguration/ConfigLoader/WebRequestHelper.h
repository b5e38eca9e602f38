#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine::net {
class HttpRequestManager;
}

namespace QModules::GameConfiguration::ConfigLoader {

// Sends the configuration module's requests through the engine's one request manager, which
// every loader and login shares, and words how they ended for the module's logs. Completions
// run on the main thread.
class WebRequestHelper {
public:
    explicit WebRequestHelper(std::shared_ptr<engine::net::HttpRequestManager> requests)
        : m_requests(std::move(requests)) {}

    // Logs "SendRequest :: url: " with the address (LoggedUrl) and sends the request.
    void StartWebRequest(const engine::net::HttpRequest& request,
                         std::function<void(const engine::net::HttpResponse&)> onComplete) const;

    // Requests of the whole game in flight, this module's and others'.
    int32_t RequestsInFlight() const;

    // Why a request failed: "NetworkError: ", "HttpError: " or "Download didn't succeed, but
    // also didn't failed correctly: " followed by the error; the first two end in " :: url: " and
    // the address when `withUrl` is set.
    static std::string FailureText(const engine::net::HttpResponse& response, bool withUrl);
    // Whether the logs may show the client id and whole addresses: in development builds only.
#ifdef GRVN_DEVELOPMENT_BUILD
    static constexpr bool LOG_SECRETS = true;
#else
    static constexpr bool LOG_SECRETS = false;
#endif

    // The address as the logs may show it: whole when `showSecrets`, else without its query,
    // which carries the client id and app id.
    static std::string LoggedUrl(std::string_view url, bool showSecrets = LOG_SECRETS);

private:
    std::shared_ptr<engine::net::HttpRequestManager> m_requests;
};

}  // namespace QModules::GameConfiguration::ConfigLoader
