#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "QModules/EventsManager/EventBus.h"
#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"
#include "Services/Configs/IConfigLoaderService.h"
#include "Services/Configs/IConfigProviderService.h"
#include "Services/Configs/LocalConfigService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/testing/LogCapture.h"

namespace configtest {

// The smallest configuration the loader accepts: the version and settings rows "main", the
// settings with a bot health the bots can play with.
inline std::string ConfigText(int32_t patch, std::string_view variant = "A") {
    return fmt::format(R"({{"variant":"{}","version":{{"main":{{"id":"main","patch":{},"name":"v{}"}}}},)"
                       R"("settings":{{"main":{{"id":"main","playersHealth":100,"playerBotHealth":100}}}}}})",
                       variant, patch, patch);
}

// A content root of the test's own for the packaged configuration, an event bus, the loader
// over that root, and the test's log with the time stamp fixed at "12:00:00".
class ConfigFixture : public ::testing::Test {
protected:
    ConfigFixture() {
        std::filesystem::remove_all(m_root);
        engine::Log::SetConsoleEnabled(false);
        GRVNLogger::SetTimeStampSource([] { return std::string("12:00:00"); });
    }
    ~ConfigFixture() override {
        GRVNLogger::SetTimeStampSource({});
        engine::Log::SetConsoleEnabled(true);
        std::filesystem::remove_all(m_root);
    }

    void PutConfig(std::string_view text) {
        const std::filesystem::path file = m_root / "Configs" / "GameConfig_A.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    // The lines GRVNLogger writes for these messages ("[Configs]: ..." for a tagged one); none
    // in builds that log nothing.
    static std::vector<std::string> Logged(const std::vector<std::string>& messages) {
        std::vector<std::string> lines;
        if constexpr (GRVNLogger::LogsEnabled()) {
            for (const std::string& message : messages) {
                lines.push_back("[12:00:00] " + message);
            }
        }
        return lines;
    }

    static std::filesystem::path UniqueRoot() {
        static std::atomic<int32_t> next{0};
        return std::filesystem::temp_directory_path() / fmt::format("grvn-config-{}-{}", getpid(), next.fetch_add(1));
    }

    const std::filesystem::path m_root = UniqueRoot();
    engine::testing::LogCapture m_log;
    std::shared_ptr<QModules::EventsManager::EventBus> m_bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<GRVN::Services::Configs::LocalConfigService> m_loader =
        std::make_shared<GRVN::Services::Configs::LocalConfigService>(
            std::make_shared<const engine::assets::Resources>(m_root));
};

// A loader that only counts what it is asked and holds whatever configuration the test sets.
class FakeConfigLoader : public GRVN::Services::Configs::IConfigLoaderService,
                         public GRVN::Services::Configs::IConfigProviderService {
public:
    engine::EventSource<> ConfigLoaded() override { return engine::EventSource<>(configLoaded); }
    engine::EventSource<int64_t> ErrorLoadingConfig() override {
        return engine::EventSource<int64_t>(errorLoadingConfig);
    }
    void Load() override { ++loads; }
    void Cancel() override { ++cancels; }
    void InvalidateConfig() override { held = nullptr; }
    std::shared_ptr<const QModules::GameConfiguration::ConfigLoader::ConfigData> ConfigData() const override {
        return held;
    }

    engine::Event<> configLoaded;
    engine::Event<int64_t> errorLoadingConfig;
    std::shared_ptr<const QModules::GameConfiguration::ConfigLoader::ConfigData> held;
    int32_t loads = 0;
    int32_t cancels = 0;
};

}  // namespace configtest
