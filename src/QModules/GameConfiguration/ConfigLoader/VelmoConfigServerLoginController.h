#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "QModules/GameConfiguration/ConfigLoader/WebRequestHelper.h"
#include "engine/net/HttpRequest.h"

namespace engine::net {
struct HttpResponse;
}
namespace engine::storage {
class ISettingsStore;
}

namespace QModules::GameConfiguration::ConfigLoader {

class VelmoConfigServerSettings;
class WebRequestHelper;

// One login to the configuration server: the installation's client id (asked for once and then
// kept in stored settings), then the server's current data version. Made for each login and
// owned by a shared pointer; its requests keep it alive until they end.
class VelmoConfigServerLoginController : public std::enable_shared_from_this<VelmoConfigServerLoginController> {
public:
    static constexpr std::string_view CACHED_CLIENT_ID_KEY = "VELMO_CACHED_CLIENT_ID";
    // Client ids and data versions are short texts; a longer answer is a failed request.
    static constexpr std::size_t MAX_LOGIN_ANSWER_BYTES = 64u * 1024u;

    using OnLogin = std::function<void(const std::string& clientId, const std::string& dataVersion)>;
    using OnLoginError = std::function<void(int32_t errorCode, const std::string& errorMessage)>;

    VelmoConfigServerLoginController(std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                                     std::shared_ptr<const WebRequestHelper> requests, std::string appVersion);

    // Keeps the three and starts the login at once; exactly one of the callbacks is called, on
    // the main thread, when it ends (OnLoginError at once when the settings name no usable
    // server).
    void Initialize(std::shared_ptr<const VelmoConfigServerSettings> settings, OnLogin onLogin,
                    OnLoginError onLoginError);

    const std::string& clientId() const { return m_clientId; }
    const std::string& dataVersion() const { return m_dataVersion; }

    // Forgets the stored client id and saves the store.
    void ClearUserCache();

    // "Client id: " and the id when `showSecrets` (development builds), else "(hidden)".
    static std::string ClientIdLogLine(std::string_view clientId, bool showSecrets = WebRequestHelper::LOG_SECRETS);

private:
    void CreateClientId();
    void DownloadConfigVersion();
    // A login request to the chosen server: its address followed by `pathAndQuery`, with the
    // login time-out and answer cap.
    engine::net::HttpRequest LoginRequest(engine::net::HttpMethod method, const std::string& pathAndQuery) const;
    void Fail(const engine::net::HttpResponse& response);

    std::shared_ptr<engine::storage::ISettingsStore> m_settingsStore;
    std::shared_ptr<const WebRequestHelper> m_requests;
    std::string m_appVersion;
    std::shared_ptr<const VelmoConfigServerSettings> m_settings;
    OnLogin m_onLogin;
    OnLoginError m_onLoginError;
    std::string m_clientId;
    std::string m_dataVersion;
};

}  // namespace QModules::GameConfiguration::ConfigLoader
