#pragma once

#include <memory>
#include <tuple>

#include "engine/di/Dependencies.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace GRVN::Services::Configs {

class Config;
class IConfigLoaderService;

// The start-up step that loads the configuration. Bound after Config, so the facade has
// subscribed to the loader when the load reports.
class LoadConfigProcessor : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::IDisposable>;
    using Inject = engine::di::Dependencies<Config, IConfigLoaderService>;
    LoadConfigProcessor(std::shared_ptr<Config> config, std::shared_ptr<IConfigLoaderService> configLoaderService);

    // Loads unless a configuration is already held.
    void Initialize() override;
    // Cancels a running load.
    void Dispose() override;

private:
    std::shared_ptr<Config> m_config;
    std::shared_ptr<IConfigLoaderService> m_configLoaderService;
};

}  // namespace GRVN::Services::Configs
