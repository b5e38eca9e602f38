#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QModules/GameConfiguration/ConfigLoader/AConfigData.h"
#include "QModules/GameConfiguration/ConfigLoader/ADataLoader.h"
#include "QModules/GameConfiguration/GeneratedFileSettings.h"

namespace engine {
class Random;
}
namespace engine::assets {
class Resources;
}
namespace engine::storage {
class ISettingsStore;
}

namespace QModules::GameConfiguration::ConfigLoader {

// Loads the packaged configuration of this installation's variant: the variant is chosen by an
// OfflineVariantSelector over the file settings, and its file "Configs/" + config name +
// separator + variant is read as the root. Every failure is logged and gives null.
class OfflineConfigDataLoader final : public ADataLoader {
public:
    OfflineConfigDataLoader(std::shared_ptr<GameConfigurationTracker> tracker,
                            std::shared_ptr<const GeneratedFileSettings> fileSettings,
                            std::shared_ptr<const engine::assets::Resources> resources,
                            std::shared_ptr<engine::storage::ISettingsStore> settingsStore);

    const std::shared_ptr<const GeneratedFileSettings>& fileSettings() const { return m_fileSettings; }

    // Chooses the variant, reads its configuration (which becomes the current one) and reports
    // the configuration's variant to the tracker. Null when no variant could be chosen, its file
    // is missing or does not read as T.
    template <typename T>
    std::shared_ptr<const T> Load(engine::Random& random) const {
        const std::string variantName = SelectVariant(random);
        if (!IsUsableVariantName(variantName)) {
            return nullptr;
        }
        bool readFailed = false;
        std::shared_ptr<const T> root = LoadVariant<T>(variantName, &readFailed);
        if (readFailed) {
            return nullptr;
        }
        LogLoading(variantName);
        if (root != nullptr) {
            SetCurrentConfig(root->variant);
        }
        return root;
    }

    // Reads the configuration of one variant of the variant file (which becomes the current
    // one). Null when the variant file does not list the name, its file is missing, or its text
    // does not read as T (then `readFailed`, when given, is set).
    template <typename T>
    std::shared_ptr<const T> LoadVariant(std::string_view variantName, bool* readFailed = nullptr) const {
        const std::optional<std::string> text = LoadVariantText(variantName);
        if (!text) {
            return nullptr;
        }
        std::string error;
        std::shared_ptr<const T> root = AConfigData::Read<T>(*text, &error);
        if (root == nullptr) {
            ReportUnreadable(variantName, error);
            if (readFailed != nullptr) {
                *readFailed = true;
            }
        }
        return root;
    }

    // "Invalid File settings" when the file settings are missing or not valid.
    bool IsValid(std::vector<std::string>& errors) const override;

private:
    std::string SelectVariant(engine::Random& random) const;
    // False, with the error logged, for an empty or blank name.
    static bool IsUsableVariantName(std::string_view variantName);
    // The packaged text of a listed variant's file; empty (logged) otherwise.
    std::optional<std::string> LoadVariantText(std::string_view variantName) const;
    std::string VariantPath(std::string_view variantName) const;
    void ReportUnreadable(std::string_view variantName, std::string_view error) const;
    static void LogLoading(std::string_view variantName);

    std::shared_ptr<const GeneratedFileSettings> m_fileSettings;
    std::shared_ptr<const engine::assets::Resources> m_resources;
    std::shared_ptr<engine::storage::ISettingsStore> m_settingsStore;
};

}  // namespace QModules::GameConfiguration::ConfigLoader
