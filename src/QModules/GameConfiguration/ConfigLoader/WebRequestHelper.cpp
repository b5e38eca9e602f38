/*
 * Sends requests through the shared request manager and words failed responses for the logs. Both
 * the send line and the failure text pass the address through LoggedUrl, so its query is cut in
 * one place.
 */
#include "QModules/GameConfiguration/ConfigLoader/WebRequestHelper.h"

#include <utility>

#include "QModules/GameConfiguration/GameConfigDebug.h"
#include "engine/net/HttpRequestManager.h"

namespace QModules::GameConfiguration::ConfigLoader {

using engine::net::HttpErrorKind;

void WebRequestHelper::StartWebRequest(const engine::net::HttpRequest& request,
                                       std::function<void(const engine::net::HttpResponse&)> onComplete) const {
    GameConfigDebug::Log("SendRequest :: url: " + LoggedUrl(request.url));
    m_requests->Send(request, std::move(onComplete));
}

int32_t WebRequestHelper::RequestsInFlight() const {
    return m_requests->InFlightCount();
}

std::string WebRequestHelper::FailureText(const engine::net::HttpResponse& response, bool withUrl) {
    std::string text;
    switch (response.error) {
        case HttpErrorKind::Network:
        case HttpErrorKind::Timeout:
            text = "NetworkError: " + response.errorText;
            break;
        case HttpErrorKind::Http:
            text = "HttpError: " + response.errorText;
            break;
        // Any other error kind returns here, so the address is left out even when `withUrl` is
        // set.
        default:
            return "Download didn't succeed, but also didn't failed correctly: " + response.errorText;
    }
    if (withUrl) {
        text += " :: url: " + LoggedUrl(response.url);
    }
    return text;
}

std::string WebRequestHelper::LoggedUrl(std::string_view url, bool showSecrets) {
    // Without a '?', find gives npos and substr keeps the whole text; "a/b?id=7" becomes "a/b",
    // while "a/b" stays as it is.
    return std::string(showSecrets ? url : url.substr(0, url.find('?')));
}

}  // namespace QModules::GameConfiguration::ConfigLoader
