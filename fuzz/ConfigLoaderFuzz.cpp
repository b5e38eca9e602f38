// Any text in place of the packaged configuration is read, accepted or refused, and what is
// accepted is turned into the typed level, weapon and match records, without a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Game/Level/Events/LevelInitializedEvent.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Configs/Config.h"
#include "Services/Configs/LocalConfigService.h"
#include "Services/GameModes/ChasingMoney/ChasingMoneyConfigService.h"
#include "Services/GameModes/TeamDeathMatch/TeamDeathMatchConfigService.h"
#include "Services/Levels/LevelsConfigService.h"
#include "Services/Weapons/WeaponsConfigService.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace {

// The directory is made once per process. The process id in its name keeps fuzzers running side by
// side from overwriting each other's configuration.
const std::filesystem::path& ContentRoot() {
    static const std::filesystem::path root = [] {
        const auto path = std::filesystem::temp_directory_path() / ("grvn-config-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path / "Configs");
        engine::Log::SetConsoleEnabled(false);
        return path;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace GRVN::Services;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader reads it. Truncating matters when the previous input was longer: its tail
    // would otherwise remain.
    std::ofstream(ContentRoot() / "Configs" / "GameConfig_A.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    // The bus and all services are built anew for each input, so no parsed state carries over to
    // the next one.
    auto bus = std::make_shared<QModules::EventsManager::EventBus>();
    auto loader =
        std::make_shared<Configs::LocalConfigService>(std::make_shared<const engine::assets::Resources>(ContentRoot()));
    // The same loader fills both loader arguments, so either way the config gets its data from the
    // file just written.
    auto config = std::make_shared<Configs::Config>(bus, loader, loader);
    auto levels =
        std::make_shared<Levels::LevelsConfigService>(config, bus, [] { return std::string("CMMapForTeams"); });
    auto weapons = std::make_shared<Weapons::WeaponsConfigService>(config, bus);
    auto teamDeathMatch = std::make_shared<GameModes::TeamDeathMatch::TeamDeathMatchConfigService>(config, bus, levels);
    auto chasingMoney =
        std::make_shared<GameModes::ChasingMoney::ChasingMoneyConfigService>(config, bus, levels, weapons);

    // The config is initialized before the load begins, and the services that read from it only
    // after Load has returned.
    config->Initialize();
    loader->Load();
    levels->Initialize();
    weapons->Initialize();
    teamDeathMatch->Initialize();
    chasingMoney->Initialize();
    // Sent while all the services are initialized, so that whatever they do on this event runs on
    // the fuzzed data as well.
    bus->Send(GRVN::Game::Level::Events::LevelInitializedEvent{});

    // Disposes in the reverse of the initialization order, so each service goes before the ones it
    // was constructed with.
    chasingMoney->Dispose();
    teamDeathMatch->Dispose();
    weapons->Dispose();
    levels->Dispose();
    config->Dispose();
    return 0;
}
