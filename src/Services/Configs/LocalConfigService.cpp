/*
 * Turns the packaged configuration text into the configuration the rest of the game reads. Load
 * fetches the text, ReadConfig parses it into a candidate or null, and UpdateConfig decides
 * whether the candidate replaces the held one; Load then raises one of the two events with the
 * outcome. The held configuration is immutable and swapped as a whole, so a reader that kept an
 * earlier pointer still sees its own complete snapshot.
 */
#include "Services/Configs/LocalConfigService.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"
#include "Services/Configs/Config.h"
#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Logger/LogTags.h"
#include "engine/assets/Resources.h"
#include "engine/json/Record.h"

namespace GRVN::Services::Configs {
namespace {

using QModules::GameConfiguration::ConfigLoader::ConfigData;

constexpr std::string_view UPDATE_CONFIG_EXCEPTION = "Update config exception ";

void LogUpdateConfigException(std::string_view message) {
    GRVNLogger::LogError(std::string(UPDATE_CONFIG_EXCEPTION) + std::string(message), LogTags::Configs);
}

// Why the configuration lacks a row that readers take for granted; empty when it has them.
std::optional<std::string> MissingMainRow(const ConfigData& config) {
    if (!config.version.contains(Config::MAIN_VERSION)) {
        return fmt::format("the version tab has no row \"{}\"", Config::MAIN_VERSION);
    }
    if (!config.settings.contains(Config::MAIN_VERSION)) {
        return fmt::format("the settings tab has no row \"{}\"", Config::MAIN_VERSION);
    }
    return std::nullopt;
}

// Why the settings row holds a value the game cannot play with; empty when it holds none.
// The bot players' target weights divide by their health, so it must be above 0.
std::optional<std::string> UnplayableSetting(const ConfigData& config) {
    // The lookup with at relies on MissingMainRow having passed first; without the row it would
    // throw.
    const int32_t botHealth = config.settings.at(Config::MAIN_VERSION).playerBotHealth;
    if (botHealth <= 0) {
        return fmt::format("settings.{}.playerBotHealth is {}; it must be above 0", Config::MAIN_VERSION, botHealth);
    }
    return std::nullopt;
}

}  // namespace

LocalConfigService::LocalConfigService(std::shared_ptr<const engine::assets::Resources> resources)
    : m_resources(std::move(resources)) {}

void LocalConfigService::Load() {
    const std::optional<std::string> text = m_resources->LoadText(CONFIG_RESOURCE_PATH);
    // The view points into the local text, which lives until Load returns. A resource without text
    // goes in as nullopt and ends on the same path as an empty one. The swap is done before the
    // event, so a listener that calls ConfigData() already gets the new configuration.
    if (UpdateConfig(ReadConfig(text ? std::optional<std::string_view>(*text) : std::nullopt))) {
        m_configLoaded.Invoke();
    } else {
        // Every refusal ends here, including a patch that is not greater than the held one, so
        // this event does not mean that no configuration is held.
        m_errorLoadingConfig.Invoke(ERROR_STATUS_CODE);
    }
}

void LocalConfigService::Cancel() {}

void LocalConfigService::InvalidateConfig() {
    // With nothing held, the next Load skips the patch comparison and can accept the same patch
    // again. No event is raised.
    m_configData = nullptr;
}

std::shared_ptr<const ConfigData> LocalConfigService::ConfigData() const {
    return m_configData;
}

LocalConfigService::ConfigDataPtr LocalConfigService::ReadConfig(std::optional<std::string_view> text) {
    if (!text || text->empty()) {
        GRVNLogger::LogError("Config is empty", LogTags::Configs);
        return nullptr;
    }
    try {
        std::string error;
        // Inside a member function the plain name ConfigData finds the method, so the type is
        // written out in full.
        std::optional<QModules::GameConfiguration::ConfigLoader::ConfigData> config =
            engine::json::FromText<QModules::GameConfiguration::ConfigLoader::ConfigData>(*text, &error);
        if (!config) {
            LogUpdateConfigException(error);
            return nullptr;
        }
        return std::make_shared<const QModules::GameConfiguration::ConfigLoader::ConfigData>(std::move(*config));
    } catch (const std::exception& exception) {
        LogUpdateConfigException(exception.what());
        return nullptr;
    }
}

bool LocalConfigService::UpdateConfig(ConfigDataPtr candidate) {
    // ReadConfig has already logged the reason for a null.
    if (candidate == nullptr) {
        return false;
    }
    if (const std::optional<std::string> missing = MissingMainRow(*candidate)) {
        LogUpdateConfigException(*missing);
        return false;
    }
    if (const std::optional<std::string> unplayable = UnplayableSetting(*candidate)) {
        LogUpdateConfigException(*unplayable);
        return false;
    }
    // Only a strictly greater patch replaces the held one: with patch 5 held, 5 and 4 are refused
    // without a log and 6 is accepted. The row checks above make the candidate's at lookup
    // succeed.
    if (m_configData != nullptr) {
        // Every held configuration has its version row "main"; see MissingMainRow.
        const auto held = m_configData->version.find(Config::MAIN_VERSION);
        if (held != m_configData->version.end() &&
            candidate->version.at(Config::MAIN_VERSION).patch <= held->second.patch) {
            return false;
        }
    }
    m_configData = std::move(candidate);
    return true;
}

}  // namespace GRVN::Services::Configs
