/*
 * Runs configuration loads as a chain of callbacks that share one Load object. A server load goes
 * from login to OnLogin, which either delivers the cached text or downloads a new one, and
 * OnDownloaded stores that text before reporting it. Failures along the way go to FallBack, which
 * tries the cache, then the packaged default, and raises OnConfigDataLoadError when neither reads.
 * Cached and default loads enter the same delivery steps directly. The settings store is shared by
 * all loads, while parser, client id and versions are kept per load.
 */
#include "QModules/GameConfiguration/ConfigLoader/VelmoConfigServerDataLoader.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "QModules/GameConfiguration/ConfigLoader/VelmoConfigServerLoginController.h"
#include "QModules/GameConfiguration/ConfigLoader/VelmoConfigServerSettings.h"
#include "QModules/GameConfiguration/ConfigLoader/WebRequestHelper.h"
#include "QModules/GameConfiguration/GameConfigDebug.h"
#include "QModules/GameConfiguration/GeneratedFileSettings.h"
#include "engine/assets/Resources.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/UrlEscape.h"
#include "engine/storage/ISettingsStore.h"

namespace QModules::GameConfiguration::ConfigLoader {

using engine::net::EscapeQueryValue;
using engine::net::HttpRequest;
using engine::net::HttpResponse;

// One load: its parser and the cached version it started from.
struct VelmoConfigServerDataLoader::Load {
    std::shared_ptr<IGenericServerDataParser> parser;
    // Copied when the load starts, so that an overlapping load that stores a newer version does
    // not change what this one compares against.
    std::string cachedDataVersion;
    std::string clientId;
    std::string dataVersion;
};

namespace {

// Runs `step` on the loader when it still exists.
template <typename Step>
auto WhileAlive(const std::shared_ptr<VelmoConfigServerDataLoader*>& self, Step step) {
    // The weak pointer refers to a small cell holding the loader's address, not to the loader
    // itself, so the loader need not be owned by a shared pointer and a pending request does not
    // prolong its life.
    return [weak = std::weak_ptr<VelmoConfigServerDataLoader*>(self), step = std::move(step)](auto&&... args) {
        if (const auto alive = weak.lock()) {
            step(**alive, std::forward<decltype(args)>(args)...);
        }
    };
}

}  // namespace

VelmoConfigServerDataLoader::VelmoConfigServerDataLoader(
    Dependencies dependencies, std::shared_ptr<GameConfigurationTracker> tracker,
    std::shared_ptr<const VelmoConfigServerSettings> configServerSettings,
    std::shared_ptr<const GeneratedFileSettings> fileSettings)
    : ADataLoader(std::move(tracker)),
      m_settingsStore(std::move(dependencies.settingsStore)),
      m_resources(std::move(dependencies.resources)),
      m_requests(std::make_shared<const WebRequestHelper>(std::move(dependencies.requests))),
      m_appVersion(std::move(dependencies.appVersion)),
      m_configServerSettings(std::move(configServerSettings)),
      m_fileSettings(std::move(fileSettings)),
      m_self(std::make_shared<VelmoConfigServerDataLoader*>(this)) {}

VelmoConfigServerDataLoader::~VelmoConfigServerDataLoader() = default;

std::shared_ptr<VelmoConfigServerDataLoader::Load> VelmoConfigServerDataLoader::PrepareLoad(
    std::shared_ptr<IGenericServerDataParser> parser) {
    // Read from the store again for each load, because an earlier download or ClearConfigCache may
    // have changed it.
    m_cachedDataVersion = m_settingsStore->GetString(CACHED_DATA_VERSION_KEY);
    auto load = std::make_shared<Load>();
    load->parser = std::move(parser);
    load->cachedDataVersion = m_cachedDataVersion;
    return load;
}

void VelmoConfigServerDataLoader::StartServerLoad(std::shared_ptr<IGenericServerDataParser> parser) {
    const std::shared_ptr<Load> load = PrepareLoad(std::move(parser));
    // Each server load gets its own controller, so overlapping logins do not overwrite each
    // other's callbacks. The member remembers only the latest one; an earlier one lives on through
    // its pending request.
    auto controller = std::make_shared<VelmoConfigServerLoginController>(m_settingsStore, m_requests, m_appVersion);
    m_loginController = controller;
    // With unusable settings the error callback runs before Initialize returns, so the fallback
    // configuration can be delivered inside this call.
    controller->Initialize(
        m_configServerSettings,
        WhileAlive(m_self, [load](VelmoConfigServerDataLoader& loader, const std::string& clientId,
                                  const std::string& dataVersion) { loader.OnLogin(load, clientId, dataVersion); }),
        WhileAlive(m_self, [load](VelmoConfigServerDataLoader& loader, int32_t code, const std::string& message) {
            loader.OnLoginError(load, code, message);
        }));
}

void VelmoConfigServerDataLoader::StartCachedLoad(std::shared_ptr<IGenericServerDataParser> parser) {
    const std::shared_ptr<Load> load = PrepareLoad(std::move(parser));
    // DeliverCache also tries the packaged default, so the event is raised only when both have
    // failed.
    if (!DeliverCache(*load)) {
        OnConfigDataLoadError.Invoke();
    }
}

void VelmoConfigServerDataLoader::StartDefaultLoad(std::shared_ptr<IGenericServerDataParser> parser) {
    const std::shared_ptr<Load> load = PrepareLoad(std::move(parser));
    if (!DeliverDefault(*load)) {
        OnConfigDataLoadError.Invoke();
    }
}

void VelmoConfigServerDataLoader::OnLogin(const std::shared_ptr<Load>& load, const std::string& clientId,
                                          const std::string& dataVersion) {
    m_clientId = clientId;
    m_dataVersion = dataVersion;
    load->clientId = clientId;
    load->dataVersion = dataVersion;
    // Versions are compared for equality, not order: cached "1.3.0" is served without a download
    // only when the server also says "1.3.0", and both "1.4.0" and "1.2.0" lead to DownloadConfig.
    // The server's version is not empty here, because the login treats an empty answer as a
    // failure, so an empty cached version cannot match.
    if (dataVersion == load->cachedDataVersion && DeliverCache(*load)) {
        return;
    }
    DownloadConfig(load);
}

void VelmoConfigServerDataLoader::OnLoginError(const std::shared_ptr<Load>& load, int32_t code,
                                               const std::string& message) {
    GameConfigDebug::LogError(fmt::format("Login Error: {} :: {}", code, message));
    FallBack(*load);
}

void VelmoConfigServerDataLoader::DownloadConfig(const std::shared_ptr<Load>& load) {
    GameConfigDebug::Log("DownloadConfig");
    // Not null here: the login reports an error for null settings, and this step is reached only
    // after a successful login.
    const VelmoConfigServerSettings& settings = *m_configServerSettings;
    HttpRequest request;
    // Uses the same /config path as the login's version request, but with the version that login
    // returned and the client id added. The values are escaped so that a character such as '&'
    // inside one cannot start a new parameter.
    request.url = settings.GetServerUrl(settings.selectedServerType) +
                  "/config?coordinate.appId=" + EscapeQueryValue(settings.selectedServerAppId) +
                  "&protocolVersion=2.0&coordinate.appVersion=" + EscapeQueryValue(m_appVersion) +
                  "&coordinate.dataVersion=" + EscapeQueryValue(load->dataVersion) +
                  "&coordinate.clientId=" + EscapeQueryValue(load->clientId);
    request.timeoutSeconds = settings.downloadTimeout;
    request.maxResponseBytes = settings.maxConfigBytes;
    m_requests->StartWebRequest(
        request, WhileAlive(m_self, [load](VelmoConfigServerDataLoader& loader, const HttpResponse& response) {
            loader.OnDownloaded(load, response);
        }));
}

void VelmoConfigServerDataLoader::OnDownloaded(const std::shared_ptr<Load>& load, const HttpResponse& response) {
    if (!response.Succeeded()) {
        GameConfigDebug::LogError(fmt::format("Couldn't load game config from server: erroCorde = {} :: {}",
                                              response.statusCode, WebRequestHelper::FailureText(response, true)));
        FallBack(*load);
        return;
    }
    // Parsing and reporting are separate steps here so that the store can be written between them.
    // A body that does not parse leaves the previous cache untouched for FallBack, and a good one
    // is already saved when the callback runs.
    if (!load->parser->Parse(response.body)) {
        GameConfigDebug::LogError(fmt::format(
            "Couldn't load game config from server: erroCorde = {} :: the answer is not a configuration :: url: {}",
            response.statusCode, WebRequestHelper::LoggedUrl(response.url)));
        FallBack(*load);
        return;
    }
    m_settingsStore->SetString(CACHED_GAME_CONFIG_KEY, response.body);
    // Text and version are written as a pair, since a later load trusts the version to describe
    // the stored text. The version comes from this load, not from m_dataVersion, which an
    // overlapping login may have replaced.
    m_settingsStore->SetString(CACHED_DATA_VERSION_KEY, load->dataVersion);
    m_settingsStore->Save();
    m_cachedDataVersion = load->dataVersion;
    GameConfigDebug::Log("Returning Vemlo server config");
    load->parser->Report();
}

bool VelmoConfigServerDataLoader::DeliverCache(Load& load) {
    if (m_settingsStore->HasKey(CACHED_GAME_CONFIG_KEY)) {
        GameConfigDebug::Log("Returning Cached config");
        if (load.parser->ParseAndReport(m_settingsStore->GetString(CACHED_GAME_CONFIG_KEY))) {
            return true;
        }
    }
    // Reached when nothing is cached or when the cached text does not parse.
    return DeliverDefault(load);
}

bool VelmoConfigServerDataLoader::DeliverDefault(Load& load) {
    if (!m_fileSettings) {
        GameConfigDebug::LogError("Invalid File settings");
        return false;
    }
    const std::string path = GeneratedFileSettings::GetResourcePath(m_fileSettings->ConfigName());
    const std::optional<std::string> text = m_resources->LoadText(path);
    if (!text) {
        GameConfigDebug::LogError("Couldn't find '" + path + "' file on a Resource folder");
        return false;
    }
    GameConfigDebug::Log("Returning Default config");
    // A false result goes back through the caller, which raises OnConfigDataLoadError in place of
    // the load's callback.
    return load.parser->ParseAndReport(*text);
}

// Common end for failed logins, failed downloads and unreadable answers.
void VelmoConfigServerDataLoader::FallBack(Load& load) {
    if (!DeliverCache(load)) {
        OnConfigDataLoadError.Invoke();
    }
}

void VelmoConfigServerDataLoader::ClearConfigCache() {
    // Both keys must go together. If the version stayed without its text, a login that found the
    // same version would deliver the packaged default instead of downloading.
    m_settingsStore->DeleteKey(CACHED_GAME_CONFIG_KEY);
    m_settingsStore->DeleteKey(CACHED_DATA_VERSION_KEY);
    m_settingsStore->Save();
}

void VelmoConfigServerDataLoader::ClearUserCache() {
    // The cache may be cleared before any server load has made a controller. One that was never
    // initialized is enough here, because clearing uses only the settings store.
    if (!m_loginController) {
        m_loginController =
            std::make_shared<VelmoConfigServerLoginController>(m_settingsStore, m_requests, m_appVersion);
    }
    m_loginController->ClearUserCache();
}

bool VelmoConfigServerDataLoader::IsValid(std::vector<std::string>& errors) const {
    // The list may already hold messages from other checks, so the result depends on whether this
    // call added to it. Detailed messages collected in `inner` are dropped in favour of one
    // summary line per settings object.
    const std::size_t before = errors.size();
    std::vector<std::string> inner;
    if (!m_configServerSettings || !m_configServerSettings->IsValid(inner)) {
        errors.emplace_back("Invalid Config Server Settings");
    }
    inner.clear();
    if (!m_fileSettings || !m_fileSettings->IsValid(inner)) {
        errors.emplace_back("Invalid File settings");
    }
    return errors.size() == before;
}

}  // namespace QModules::GameConfiguration::ConfigLoader
