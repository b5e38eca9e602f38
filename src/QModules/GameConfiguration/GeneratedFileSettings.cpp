/*
 * Builds resource paths and variant file names from the settings, and checks the settings for
 * problems. The checks do not stop at the first failure, so one call can report several.
 */
#include "QModules/GameConfiguration/GeneratedFileSettings.h"

#include <algorithm>
#include <cctype>

namespace QModules::GameConfiguration {
namespace {

bool IsBlank(std::string_view text) {
    // Empty text counts as blank, because all_of is true for an empty range. The cast is needed
    // since isspace is undefined for negative char values.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace

std::string GeneratedFileSettings::GetResourcePath(std::string_view file) {
    std::string path(RESOURCE_SUB_FOLDER);
    path += '/';
    path += file;
    return path;
}

std::string GeneratedFileSettings::GetNameForVariant(std::string_view variant) const {
    std::string name = m_configName;
    name += m_nameSeparator;
    name += variant;
    return name;
}

bool GeneratedFileSettings::IsValid(std::vector<std::string>& errors) const {
    const size_t before = errors.size();
    if (IsBlank(m_masterClassName)) {
        errors.emplace_back("Master Class Name cannot be empty");
    }
    // A name made only of spaces gets this message as well as the one above.
    if (m_masterClassName.find(' ') != std::string::npos) {
        errors.emplace_back("Master Class Name cannot contain spaces");
    }
    if (IsBlank(m_outputFolder.Path)) {
        errors.emplace_back("Please set Output folder");
    }
    if (m_configName.empty()) {
        errors.emplace_back("Config Name cannot be empty");
    }
    if (m_nameSeparator.empty()) {
        errors.emplace_back("Name separator cannot be empty");
    }
    if (m_variantName.empty()) {
        errors.emplace_back("Variant Name cannot be empty");
    }
    // Two empty names are equal too, but have been reported above, hence the guard.
    if (!m_configName.empty() && m_configName == m_variantName) {
        errors.emplace_back("Variant Name cannot be the same as Config Name");
    }
    // The caller's list may already hold errors, so only growth counts: 2 before and 3 after is
    // false.
    return errors.size() == before;
}

}  // namespace QModules::GameConfiguration
