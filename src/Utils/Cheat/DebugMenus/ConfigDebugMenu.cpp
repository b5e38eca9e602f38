/*
 * Fills the debug menu with labels that are given callbacks instead of fixed texts, so each value
 * is read from the configuration when its callback runs. The version labels share one helper,
 * mainVersion, which yields the row or null, and each label turns null into an empty value.
 */
#include "Utils/Cheat/DebugMenus/ConfigDebugMenu.h"

#include <optional>

#include "QModules/Tavrel/DebugMenuTypes.h"
#include "QModules/Tavrel/IContainer.h"
#include "Services/Configs/Config.h"
#include "engine/di/Container.h"

namespace GRVN::Utils::Cheat::DebugMenus {

TAVREL_DEBUG_MENU(ConfigDebugMenu)

void ConfigDebugMenu::Initialize() {
    m_config = DiContainer()->TryResolve<Services::Configs::Config>();
    ::Tavrel::IContainer& container = *Container();
    // The callbacks hold the configuration weakly, so a label that outlives the menu does not keep
    // it alive. A null m_config gives a pointer whose lock fails, and the labels then come out
    // empty.
    const std::weak_ptr<Services::Configs::Config> config = m_config;
    // The main row, or nothing while no configuration (or no such row) is held.
    auto mainVersion = [config]() -> const QModules::GameConfiguration::ConfigLoader::Version* {
        auto held = config.lock();
        if (!held || held->Version().id != Services::Configs::Config::MAIN_VERSION) {
            return nullptr;
        }
        // This pointer reaches into the configuration, and `held` lets go on return. It relies on
        // another owner, such as m_config, and is meant for use at once, not for storing.
        return &held->Version();
    };
    container.LabelValue<std::string>("Current variant", std::function<std::string()>([config] {
                                          auto held = config.lock();
                                          return held ? held->ConfigVariant().value_or(std::string()) : std::string();
                                      }));
    container.Separator();
    container.LabelValue<std::string>("Id", std::function<std::string()>([mainVersion] {
                                          const auto* version = mainVersion();
                                          return version ? version->id : std::string();
                                      }));
    container.LabelValue<std::string>("Name", std::function<std::string()>([mainVersion] {
                                          const auto* version = mainVersion();
                                          return version ? version->name : std::string();
                                      }));
    // An optional lets a missing row be told apart from a patch number of 0.
    container.LabelValue<std::optional<int32_t>>("Patch", std::function<std::optional<int32_t>()>([mainVersion] {
                                                     const auto* version = mainVersion();
                                                     return version ? std::optional<int32_t>(version->patch)
                                                                    : std::nullopt;
                                                 }));
}

}  // namespace GRVN::Utils::Cheat::DebugMenus
