#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace QModules::EventsManager {
class IEventBus;
}

namespace GRVN::Services::Configs {

class IConfigLoaderService;
class IConfigProviderService;

// The read-only facade over the loaded game configuration, injected wherever a tuning value is
// read. It takes the loader's configuration when a load is accepted and announces it with
// ConfigLoadedEvent; readers use the accessors after that event (or once ConfigLoaded is true).
// Before any configuration is taken, Settings and Version give rows of empty values and the
// tabs are empty. Main thread only.
class Config : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::IDisposable>;
    using Inject =
        engine::di::Dependencies<QModules::EventsManager::IEventBus, IConfigLoaderService, IConfigProviderService>;
    using ConfigData = QModules::GameConfiguration::ConfigLoader::ConfigData;
    template <typename Row>
    using Tab = ConfigData::Tab<Row>;

    // The id of the version and settings rows that are read.
    static constexpr std::string_view MAIN_VERSION = "main";

    Config(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
           std::shared_ptr<IConfigLoaderService> configLoaderService,
           std::shared_ptr<IConfigProviderService> configProviderService);
    ~Config() override;
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    // Subscribes to the loader's outcome.
    void Initialize() override;
    // Unsubscribes from the loader.
    void Dispose() override;

    // Whether the loader holds a configuration; true as soon as it accepts one.
    bool ConfigLoaded() const;
    // The held configuration's variant; empty while none is held.
    std::optional<std::string> ConfigVariant() const;

    // The row "main" of the settings tab.
    const QModules::GameConfiguration::ConfigLoader::Settings& Settings() const;
    // The row "main" of the version tab.
    const QModules::GameConfiguration::ConfigLoader::Version& Version() const;
    const Tab<QModules::GameConfiguration::ConfigLoader::Levels>& Levels() const;
    const Tab<QModules::GameConfiguration::ConfigLoader::TeamDeathMatch>& TeamDeathMatch() const;
    const Tab<QModules::GameConfiguration::ConfigLoader::ChasingMoney>& ChasingMoney() const;
    const Tab<QModules::GameConfiguration::ConfigLoader::Weapons>& Weapons() const;
    const Tab<QModules::GameConfiguration::ConfigLoader::Police>& Police() const;
    const Tab<QModules::GameConfiguration::ConfigLoader::PlayersProgressionChasingMoney>&
    PlayersProgressionChasingMoney() const;

private:
    void OnConfigLoaded();
    void OnErrorLoadingConfig(int64_t statusCode);
    void RemoveHandlers();
    // The configuration taken, or an empty one before any.
    const ConfigData& Data() const;

    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<IConfigLoaderService> m_configLoaderService;
    std::shared_ptr<IConfigProviderService> m_configProviderService;
    std::shared_ptr<const ConfigData> m_configData;
};

}  // namespace GRVN::Services::Configs
