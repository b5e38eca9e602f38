#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>

#include "Services/Configs/IConfigLoaderService.h"
#include "Services/Configs/IConfigProviderService.h"
#include "engine/core/Event.h"
#include "engine/di/Dependencies.h"

namespace engine::assets {
class Resources;
}

namespace GRVN::Services::Configs {

// Loads the game configuration packaged with the game, the text resource "Configs/GameConfig_A".
// A load is accepted when the text reads as a configuration with the rows "main" of the version
// and settings tabs, its settings are playable (a bot health above 0) and, while a configuration
// is held, its version's patch is greater than the held one's; otherwise the held configuration
// stays. Failures are logged with the tag
// LogTags::Configs and never thrown. Main thread only.
class LocalConfigService : public IConfigLoaderService, public IConfigProviderService {
public:
    using Interfaces = std::tuple<IConfigLoaderService, IConfigProviderService>;
    using Inject = engine::di::Dependencies<engine::assets::Resources>;
    static constexpr std::string_view CONFIG_RESOURCE_PATH = "Configs/GameConfig_A";
    // The code ErrorLoadingConfig reports: the packaged text has no other to give.
    static constexpr int64_t ERROR_STATUS_CODE = 0;

    explicit LocalConfigService(std::shared_ptr<const engine::assets::Resources> resources);

    engine::EventSource<> ConfigLoaded() override { return engine::EventSource<>(m_configLoaded); }
    engine::EventSource<int64_t> ErrorLoadingConfig() override {
        return engine::EventSource<int64_t>(m_errorLoadingConfig);
    }
    void Load() override;
    // Loading is synchronous, so there is never a load to stop.
    void Cancel() override;
    void InvalidateConfig() override;
    std::shared_ptr<const QModules::GameConfiguration::ConfigLoader::ConfigData> ConfigData() const override;

private:
    using ConfigDataPtr = std::shared_ptr<const QModules::GameConfiguration::ConfigLoader::ConfigData>;

    // The configuration the text reads as; null (logged) when it is empty or does not read.
    static ConfigDataPtr ReadConfig(std::optional<std::string_view> text);
    // Makes the candidate the held configuration when the acceptance rule allows; logs why a
    // candidate without its "main" rows or with unplayable settings is refused.
    bool UpdateConfig(ConfigDataPtr candidate);

    std::shared_ptr<const engine::assets::Resources> m_resources;
    engine::Event<> m_configLoaded;
    engine::Event<int64_t> m_errorLoadingConfig;
    ConfigDataPtr m_configData;
};

}  // namespace GRVN::Services::Configs
