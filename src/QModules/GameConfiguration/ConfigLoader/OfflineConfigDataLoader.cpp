/*
 * Provides the steps for loading a configuration variant from the packaged resources: checking the
 * file settings, selecting a variant, testing its name and loading its text. Selection and the
 * list of known variants both come from an OfflineVariantSelector built on the loader's settings,
 * resources and store. Failures are logged here and returned as false or an empty optional.
 */
#include "QModules/GameConfiguration/ConfigLoader/OfflineConfigDataLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "QModules/GameConfiguration/GameConfigDebug.h"
#include "QModules/GameConfiguration/Variants/OfflineVariantSelector.h"
#include "engine/assets/Resources.h"

namespace QModules::GameConfiguration::ConfigLoader {

OfflineConfigDataLoader::OfflineConfigDataLoader(std::shared_ptr<GameConfigurationTracker> tracker,
                                                 std::shared_ptr<const GeneratedFileSettings> fileSettings,
                                                 std::shared_ptr<const engine::assets::Resources> resources,
                                                 std::shared_ptr<engine::storage::ISettingsStore> settingsStore)
    : ADataLoader(std::move(tracker)),
      m_fileSettings(std::move(fileSettings)),
      m_resources(std::move(resources)),
      m_settingsStore(std::move(settingsStore)) {}

// The detailed errors of the file settings stay in a local list; the caller's list gets one
// general entry, and is left untouched when the settings are valid.
bool OfflineConfigDataLoader::IsValid(std::vector<std::string>& errors) const {
    std::vector<std::string> settingsErrors;
    if (m_fileSettings == nullptr || !m_fileSettings->IsValid(settingsErrors)) {
        errors.emplace_back("Invalid File settings");
        return false;
    }
    return true;
}

std::string OfflineConfigDataLoader::SelectVariant(engine::Random& random) const {
    return OfflineVariantSelector(m_fileSettings, m_resources, m_settingsStore).Select(random);
}

bool OfflineConfigDataLoader::IsUsableVariantName(std::string_view variantName) {
    // std::all_of is true for an empty range, so an empty name counts as blank too. The cast is
    // needed because std::isspace is undefined for negative char values.
    const bool blank = std::all_of(variantName.begin(), variantName.end(),
                                   [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    if (blank) {
        GameConfigDebug::LogError("Bad variant selection. Variant is null or empty :: variant = " +
                                  std::string(variantName));
        return false;
    }
    return true;
}

std::optional<std::string> OfflineConfigDataLoader::LoadVariantText(std::string_view variantName) const {
    // The name goes into a resource path, so it must be one of the packaged variants.
    const std::vector<std::string> listed =
        OfflineVariantSelector(m_fileSettings, m_resources, m_settingsStore).GetAllVariants();
    // The comparison is exact, so a name that differs in case or has a blank around it is refused
    // before a path is built.
    if (std::find(listed.begin(), listed.end(), variantName) == listed.end()) {
        GameConfigDebug::LogError(fmt::format("Variant '{}' is not in the variant file", variantName));
        return std::nullopt;
    }
    const std::string path = VariantPath(variantName);
    std::optional<std::string> text = m_resources->LoadText(path);
    // A missing resource is only logged here; the empty optional is then returned as the result.
    if (!text) {
        GameConfigDebug::LogError(
            fmt::format("Couldn't find '{}' file on a Resource folder. Variant = {}", path, variantName));
    }
    return text;
}

// Loading and ReportUnreadable both build the path here, so an error message names the same path
// that was loaded. The file settings must not be null.
std::string OfflineConfigDataLoader::VariantPath(std::string_view variantName) const {
    return GeneratedFileSettings::GetResourcePath(m_fileSettings->GetNameForVariant(variantName));
}

void OfflineConfigDataLoader::ReportUnreadable(std::string_view variantName, std::string_view error) const {
    GameConfigDebug::LogError(fmt::format("Couldn't read '{}': {}", VariantPath(variantName), error));
}

void OfflineConfigDataLoader::LogLoading(std::string_view variantName) {
    // The second argument is fixed text, so the line reads the same for each load apart from the
    // variant.
    GameConfigDebug::Log(fmt::format("Loading Variant: {0},force? ({1})", variantName, "False"));
}

}  // namespace QModules::GameConfiguration::ConfigLoader
