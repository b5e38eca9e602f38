#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "QModules/EditorSupport/FolderReference.h"
#include "QModules/EditorSupport/IValidatable.h"
#include "engine/json/Field.h"

namespace QModules::GameConfiguration {

// Where the generated configuration classes and the packaged configuration files are and what
// they are called. A settings asset read from JSON by its member names.
class GeneratedFileSettings final : public EditorSupport::IValidatable {
public:
    // The folder of the packaged configuration resources.
    static constexpr std::string_view RESOURCE_SUB_FOLDER = "Configs";

    // The resource path of a configuration file: "Configs/" + file.
    static std::string GetResourcePath(std::string_view file);
    // The file name of a variant's configuration: config name + separator + variant
    // ("GameConfig_A").
    std::string GetNameForVariant(std::string_view variant) const;

    // Collects every problem of the settings; true when there is none.
    bool IsValid(std::vector<std::string>& errors) const override;

    const std::string& MasterClassName() const { return m_masterClassName; }
    const std::string& ConfigName() const { return m_configName; }
    const std::string& NameSeparator() const { return m_nameSeparator; }
    const std::string& VariantName() const { return m_variantName; }
    const EditorSupport::FolderReference& OutputFolder() const { return m_outputFolder; }

    void SetMasterClassName(std::string value) { m_masterClassName = std::move(value); }
    void SetConfigName(std::string value) { m_configName = std::move(value); }
    void SetNameSeparator(std::string value) { m_nameSeparator = std::move(value); }
    void SetVariantName(std::string value) { m_variantName = std::move(value); }
    void SetOutputFolder(EditorSupport::FolderReference value) { m_outputFolder = std::move(value); }

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"m_masterClassName", &GeneratedFileSettings::m_masterClassName},
                          Field{"m_configName", &GeneratedFileSettings::m_configName},
                          Field{"m_nameSeparator", &GeneratedFileSettings::m_nameSeparator},
                          Field{"m_variantName", &GeneratedFileSettings::m_variantName},
                          Field{"m_outputFolder", &GeneratedFileSettings::m_outputFolder}};
    }

private:
    std::string m_masterClassName = "ConfigData";
    std::string m_configName = "GameConfig";
    std::string m_nameSeparator = "_";
    std::string m_variantName = "VariantConfig";
    EditorSupport::FolderReference m_outputFolder;
};

}  // namespace QModules::GameConfiguration
