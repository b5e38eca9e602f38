/*
 * Holds a shared snapshot of the configuration and serves its tabs and main rows from it. The
 * loader calls OnConfigLoaded or OnErrorLoadingConfig, which log the outcome and pass it on as an
 * event. ConfigLoaded and ConfigVariant ask the provider instead, so their answers can change
 * before the snapshot does. Initialize must run before the load, since a report made earlier is
 * missed.
 */
#include "Services/Configs/Config.h"

#include <fmt/format.h>

#include "QModules/EventsManager/IEventBus.h"
#include "Services/Configs/Events/ConfigLoadedEvent.h"
#include "Services/Configs/Events/ErrorLoadingConfigEvent.h"
#include "Services/Configs/IConfigLoaderService.h"
#include "Services/Configs/IConfigProviderService.h"
#include "Utils/Logger/GRVNLogger.h"

namespace GRVN::Services::Configs {
namespace {

namespace ConfigLoader = QModules::GameConfiguration::ConfigLoader;

// Each Row type gets its own static empty row, so a missing main row yields a reference that stays
// valid after the call instead of one to a temporary.
template <typename Row>
const Row& MainRowOrEmpty(const ConfigLoader::ConfigData::Tab<Row>& tab) {
    static const Row EMPTY_ROW{};
    const auto found = tab.find(Config::MAIN_VERSION);
    return found != tab.end() ? found->second : EMPTY_ROW;
}

}  // namespace

Config::Config(std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
               std::shared_ptr<IConfigLoaderService> configLoaderService,
               std::shared_ptr<IConfigProviderService> configProviderService)
    : m_eventBus(std::move(eventBus)),
      m_configLoaderService(std::move(configLoaderService)),
      m_configProviderService(std::move(configProviderService)) {}

Config::~Config() {
    RemoveHandlers();
}

void Config::Initialize() {
    m_configLoaderService->ConfigLoaded() += engine::Delegate<>::From(this, &Config::OnConfigLoaded);
    m_configLoaderService->ErrorLoadingConfig() += engine::Delegate<int64_t>::From(this, &Config::OnErrorLoadingConfig);
}

void Config::Dispose() {
    RemoveHandlers();
}

bool Config::ConfigLoaded() const {
    return m_configProviderService->ConfigData() != nullptr;
}

std::optional<std::string> Config::ConfigVariant() const {
    const std::shared_ptr<const ConfigData> held = m_configProviderService->ConfigData();
    if (held == nullptr) {
        return std::nullopt;
    }
    return held->variant;
}

const ConfigLoader::Settings& Config::Settings() const {
    return MainRowOrEmpty(Data().settings);
}

const ConfigLoader::Version& Config::Version() const {
    return MainRowOrEmpty(Data().version);
}

const Config::Tab<ConfigLoader::Levels>& Config::Levels() const {
    return Data().levels;
}

const Config::Tab<ConfigLoader::TeamDeathMatch>& Config::TeamDeathMatch() const {
    return Data().teamDeathMatch;
}

const Config::Tab<ConfigLoader::ChasingMoney>& Config::ChasingMoney() const {
    return Data().chasingMoney;
}

const Config::Tab<ConfigLoader::Weapons>& Config::Weapons() const {
    return Data().weapons;
}

const Config::Tab<ConfigLoader::Police>& Config::Police() const {
    return Data().police;
}

const Config::Tab<ConfigLoader::PlayersProgressionChasingMoney>& Config::PlayersProgressionChasingMoney() const {
    return Data().playersProgressionChasingMoney;
}

void Config::OnConfigLoaded() {
    // The snapshot is replaced before Version is read and the event is sent, so the log line and
    // the listeners see the new values. References handed out earlier pointed into the old
    // snapshot and must not be used after this.
    m_configData = m_configProviderService->ConfigData();
    const ConfigLoader::Version& version = Version();
    GRVNLogger::Log(fmt::format("Config loaded: id={}, name={}, patch={}", version.id, version.name, version.patch));
    m_eventBus->Send(Events::ConfigLoadedEvent(this));
}

// A failed load leaves m_configData as it was, so values from an earlier load stay readable.
void Config::OnErrorLoadingConfig(int64_t statusCode) {
    GRVNLogger::LogError(fmt::format("Error loading config: status code={}", statusCode));
    m_eventBus->Send(Events::ErrorLoadingConfigEvent());
}

// Runs from Dispose and again from the destructor. The delegates are rebuilt from the same object
// and methods as in Initialize, which is how they match the ones added there.
void Config::RemoveHandlers() {
    m_configLoaderService->ConfigLoaded() -= engine::Delegate<>::From(this, &Config::OnConfigLoaded);
    m_configLoaderService->ErrorLoadingConfig() -= engine::Delegate<int64_t>::From(this, &Config::OnErrorLoadingConfig);
}

const Config::ConfigData& Config::Data() const {
    static const ConfigData EMPTY_CONFIG{};
    return m_configData != nullptr ? *m_configData : EMPTY_CONFIG;
}

}  // namespace GRVN::Services::Configs
