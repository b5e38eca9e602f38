/*
 * Obtains the two texts a configuration download needs, the client id and the server's data
 * version, in one or two requests made in sequence. Initialize starts from the stored id, or has
 * CreateClientId request and store one; both routes continue to DownloadConfigVersion, whose
 * answer ends the login through the login callback. A failed or empty answer to either request
 * ends it through Fail and the error callback. Pending requests use shared_from_this, so the
 * object must already be owned by a shared pointer when Initialize is called.
 */
#include "QModules/GameConfiguration/ConfigLoader/VelmoConfigServerLoginController.h"

#include <utility>

#include "QModules/GameConfiguration/ConfigLoader/VelmoConfigServerSettings.h"
#include "QModules/GameConfiguration/ConfigLoader/WebRequestHelper.h"
#include "QModules/GameConfiguration/GameConfigDebug.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/UrlEscape.h"
#include "engine/storage/ISettingsStore.h"

namespace QModules::GameConfiguration::ConfigLoader {

using engine::net::EscapeQueryValue;
using engine::net::HttpErrorKind;
using engine::net::HttpMethod;
using engine::net::HttpRequest;
using engine::net::HttpResponse;

VelmoConfigServerLoginController::VelmoConfigServerLoginController(
    std::shared_ptr<engine::storage::ISettingsStore> settingsStore, std::shared_ptr<const WebRequestHelper> requests,
    std::string appVersion)
    : m_settingsStore(std::move(settingsStore)), m_requests(std::move(requests)), m_appVersion(std::move(appVersion)) {}

void VelmoConfigServerLoginController::Initialize(std::shared_ptr<const VelmoConfigServerSettings> settings,
                                                  OnLogin onLogin, OnLoginError onLoginError) {
    m_settings = std::move(settings);
    m_onLogin = std::move(onLogin);
    m_onLoginError = std::move(onLoginError);
    // The null test must come first, since the address is read through the settings. Code 0 marks
    // an error raised before any request was sent, and the callbacks are assigned above because
    // this one is called immediately.
    if (!m_settings ||
        !VelmoConfigServerSettings::IsAllowedServerUrl(m_settings->GetServerUrl(m_settings->selectedServerType))) {
        m_onLoginError(0, "Invalid Config Server Settings");
        return;
    }
    m_clientId = m_settingsStore->GetString(CACHED_CLIENT_ID_KEY);
    if (!m_clientId.empty()) {
        GameConfigDebug::Log(ClientIdLogLine(m_clientId));
        DownloadConfigVersion();
        return;
    }
    CreateClientId();
}

void VelmoConfigServerLoginController::ClearUserCache() {
    m_settingsStore->DeleteKey(CACHED_CLIENT_ID_KEY);
    m_settingsStore->Save();
}

std::string VelmoConfigServerLoginController::ClientIdLogLine(std::string_view clientId, bool showSecrets) {
    return "Client id: " + (showSecrets ? std::string(clientId) : std::string("(hidden)"));
}

void VelmoConfigServerLoginController::CreateClientId() {
    GameConfigDebug::Log("CreateClientId");
    const HttpRequest request =
        LoginRequest(HttpMethod::Post, "/clientId?appId=" + EscapeQueryValue(m_settings->selectedServerAppId));
    m_requests->StartWebRequest(request, [self = shared_from_this()](const HttpResponse& response) {
        // An empty body is refused even with a success status; stored as an id, it would look like
        // no id at all at the next login.
        if (!response.Succeeded() || response.body.empty()) {
            self->Fail(response);
            return;
        }
        self->m_clientId = response.body;
        self->m_settingsStore->SetString(CACHED_CLIENT_ID_KEY, self->m_clientId);
        // Saved before the version is requested, so if that request fails the next login reuses
        // this id instead of asking for another.
        self->m_settingsStore->Save();
        GameConfigDebug::Log(ClientIdLogLine(self->m_clientId));
        self->DownloadConfigVersion();
    });
}

void VelmoConfigServerLoginController::DownloadConfigVersion() {
    GameConfigDebug::Log("DownloadConfigVersion");
    const HttpRequest request = LoginRequest(
        HttpMethod::Get, "/config?coordinate.appId=" + EscapeQueryValue(m_settings->selectedServerAppId) +
                             "&protocolVersion=2.0&coordinate.appVersion=" + EscapeQueryValue(m_appVersion) +
                             "&coordinate.dataVersion=0.0.0");
    // The captured pointer keeps the controller alive until the answer arrives, even if its
    // creator has since moved on to a newer one.
    m_requests->StartWebRequest(request, [self = shared_from_this()](const HttpResponse& response) {
        if (!response.Succeeded() || response.body.empty()) {
            self->Fail(response);
            return;
        }
        self->m_dataVersion = response.body;
        self->m_onLogin(self->m_clientId, self->m_dataVersion);
    });
}

HttpRequest VelmoConfigServerLoginController::LoginRequest(HttpMethod method, const std::string& pathAndQuery) const {
    HttpRequest request;
    request.method = method;
    // Initialize has already checked this address, so both login requests go only to an allowed
    // server.
    request.url = m_settings->GetServerUrl(m_settings->selectedServerType) + pathAndQuery;
    request.timeoutSeconds = m_settings->requestTimeout;
    request.maxResponseBytes = MAX_LOGIN_ANSWER_BYTES;
    return request;
}

void VelmoConfigServerLoginController::Fail(const HttpResponse& response) {
    // Both callers come here only for a failed request or an empty body, so success at this point
    // means the body was empty. A 200 without a body is therefore reported as an error with code
    // 200.
    if (response.Succeeded()) {
        // A 2xx answer without a body carries neither an id nor a version.
        m_onLoginError(response.statusCode, "Download didn't succeed, but also didn't failed correctly: empty answer");
        return;
    }
    m_onLoginError(response.statusCode, WebRequestHelper::FailureText(response, false));
}

}  // namespace QModules::GameConfiguration::ConfigLoader
