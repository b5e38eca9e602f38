/*
 * Produces a configuration facade that already holds given data by playing a load through a fake
 * loader: the facade is initialised, the data is put in the loader, and the loaded event is
 * raised. The destructor disposes the facade.
 */
#pragma once

#include <memory>
#include <utility>

#include "QModules/EventsManager/EventBus.h"
#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"
#include "Services/Configs/Config.h"
#include "src/Services/Configs/ConfigTestSupport.h"

namespace GRVN::Tests {

// A configuration facade that has taken `data`, as after a load at start-up, for the tests of the
// feature configuration services.
class LoadedConfig {
public:
    explicit LoadedConfig(QModules::GameConfiguration::ConfigLoader::ConfigData data)
        : m_loader(std::make_shared<configtest::FakeConfigLoader>()),
          m_config(std::make_shared<Services::Configs::Config>(bus, m_loader, m_loader)) {
        m_config->Initialize();
        // The data has to be in place before the event is raised, so that whoever reads it on the
        // event finds it.
        m_loader->held = std::make_shared<const QModules::GameConfiguration::ConfigLoader::ConfigData>(std::move(data));
        m_loader->configLoaded.Invoke();
    }
    ~LoadedConfig() { m_config->Dispose(); }
    LoadedConfig(const LoadedConfig&) = delete;
    LoadedConfig& operator=(const LoadedConfig&) = delete;

    const std::shared_ptr<Services::Configs::Config>& Config() const { return m_config; }

    // Declared before the facade because members are initialised in declaration order and the
    // facade is built from the bus.
    const std::shared_ptr<QModules::EventsManager::EventBus> bus =
        std::make_shared<QModules::EventsManager::EventBus>();

private:
    std::shared_ptr<configtest::FakeConfigLoader> m_loader;
    std::shared_ptr<Services::Configs::Config> m_config;
};

}  // namespace GRVN::Tests
