#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "QModules/GameConfiguration/ConfigLoader/ADataLoader.h"
#include "QModules/GameConfiguration/ConfigLoader/EngineJsonDataParser.h"
#include "QModules/GameConfiguration/ConfigLoader/IGenericServerDataParser.h"
#include "engine/core/Event.h"

namespace engine::assets {
class Resources;
}
namespace engine::net {
class HttpRequestManager;
struct HttpResponse;
}  // namespace engine::net
namespace engine::storage {
class ISettingsStore;
}

namespace QModules::GameConfiguration {
class GeneratedFileSettings;
}

namespace QModules::GameConfiguration::ConfigLoader {

class VelmoConfigServerLoginController;
class VelmoConfigServerSettings;
class WebRequestHelper;

// Loads the game configuration from the configuration server: logs in (client id, then the
// server's data version), downloads the configuration when its version differs from the cached
// one, and otherwise, or when the server fails, delivers the cached configuration, else the
// packaged default "Configs/" + the file settings' config name. A text is read before anything
// is kept: only a configuration that reads is cached, and a cached or packaged text that does
// not read is passed over like a missing one. Every operation returns at once; a load ends with
// its callback (with the configuration) or with OnConfigDataLoadError, exactly one of them, on
// the main thread. Each load keeps its own parser and login, so loads may overlap. A loader
// destroyed while a load is in flight ends it silently.
class VelmoConfigServerDataLoader final : public ADataLoader {
public:
    static constexpr std::string_view CACHED_GAME_CONFIG_KEY = "VELMO_CACHED_GAME_CONFIG ";
    static constexpr std::string_view CACHED_DATA_VERSION_KEY = "VELMO_CACHED_DATA_VERSION";

    template <typename T>
    using OnLoaded = std::function<void(std::shared_ptr<const T>)>;

    struct Dependencies {
        std::shared_ptr<engine::net::HttpRequestManager> requests;
        std::shared_ptr<engine::storage::ISettingsStore> settingsStore;
        std::shared_ptr<const engine::assets::Resources> resources;
        // The application's version, sent to the server.
        std::string appVersion;
    };

    VelmoConfigServerDataLoader(Dependencies dependencies, std::shared_ptr<GameConfigurationTracker> tracker,
                                std::shared_ptr<const VelmoConfigServerSettings> configServerSettings,
                                std::shared_ptr<const GeneratedFileSettings> fileSettings);
    ~VelmoConfigServerDataLoader() override;

    // Raised when a load could deliver no configuration at all.
    engine::Event<> OnConfigDataLoadError;

    template <typename T>
    void LoadAsync(OnLoaded<T> onLoaded) {
        StartServerLoad(MakeParser<T>(std::move(onLoaded)));
    }
    // The cached configuration, else the packaged default.
    template <typename T>
    void LoadCachedDataAsync(OnLoaded<T> onLoaded) {
        StartCachedLoad(MakeParser<T>(std::move(onLoaded)));
    }
    template <typename T>
    void LoadDefaultDataAsync(OnLoaded<T> onLoaded) {
        StartDefaultLoad(MakeParser<T>(std::move(onLoaded)));
    }

    // Forgets the cached configuration and its version, and saves the store.
    void ClearConfigCache();
    // Forgets the client id, and saves the store.
    void ClearUserCache();

    // What the last login found; empty before one succeeded.
    const std::string& clientId() const { return m_clientId; }
    const std::string& dataVersion() const { return m_dataVersion; }
    const std::string& cachedDataVersion() const { return m_cachedDataVersion; }

    bool IsValid(std::vector<std::string>& errors) const override;

private:
    struct Load;

    template <typename T>
    std::shared_ptr<IGenericServerDataParser> MakeParser(OnLoaded<T> onLoaded) const {
        return std::make_shared<EngineJsonDataParser<T>>(std::move(onLoaded), tracker());
    }

    std::shared_ptr<Load> PrepareLoad(std::shared_ptr<IGenericServerDataParser> parser);
    void StartServerLoad(std::shared_ptr<IGenericServerDataParser> parser);
    void StartCachedLoad(std::shared_ptr<IGenericServerDataParser> parser);
    void StartDefaultLoad(std::shared_ptr<IGenericServerDataParser> parser);
    void OnLogin(const std::shared_ptr<Load>& load, const std::string& clientId, const std::string& dataVersion);
    void OnLoginError(const std::shared_ptr<Load>& load, int32_t code, const std::string& message);
    void DownloadConfig(const std::shared_ptr<Load>& load);
    void OnDownloaded(const std::shared_ptr<Load>& load, const engine::net::HttpResponse& response);
    // The cached configuration, else the packaged default; whether one was delivered.
    bool DeliverCache(Load& load);
    bool DeliverDefault(Load& load);
    void FallBack(Load& load);

    std::shared_ptr<engine::storage::ISettingsStore> m_settingsStore;
    std::shared_ptr<const engine::assets::Resources> m_resources;
    std::shared_ptr<const WebRequestHelper> m_requests;
    std::string m_appVersion;
    std::shared_ptr<const VelmoConfigServerSettings> m_configServerSettings;
    std::shared_ptr<const GeneratedFileSettings> m_fileSettings;
    std::string m_clientId;
    std::string m_dataVersion;
    std::string m_cachedDataVersion;
    std::shared_ptr<VelmoConfigServerLoginController> m_loginController;
    // Requests in flight hold it weakly: once the loader is gone, their answers are dropped.
    std::shared_ptr<VelmoConfigServerDataLoader*> m_self;
};

}  // namespace QModules::GameConfiguration::ConfigLoader
