#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QModules/GameConfiguration/GeneratedFileSettings.h"
#include "QModules/GameConfiguration/Variants/BaseVariant.h"

namespace engine {
class Random;
}
namespace engine::assets {
class Resources;
}
namespace engine::storage {
class ISettingsStore;
}

namespace QModules::GameConfiguration {

// Chooses this installation's configuration variant: a weighted random draw over the packaged
// variant file ("Configs/VariantConfig"), remembered in stored settings so that the device keeps
// its variant. The remembered name is outside data: it is used only while the variant file
// still lists it, and a name the file does not list is replaced by a new draw.
class OfflineVariantSelector {
public:
    static constexpr std::string_view STORED_SETTINGS_KEY = "QModules.GameConfiguration.ConfigData_Variant";

    OfflineVariantSelector(std::shared_ptr<const GeneratedFileSettings> fileSettings,
                           std::shared_ptr<const engine::assets::Resources> resources,
                           std::shared_ptr<engine::storage::ISettingsStore> settingsStore);

    // The remembered variant when the file lists it, else a new draw, which is stored and saved.
    // Empty when the file is missing or unreadable (logged) or no variant has a positive weight.
    std::string Select(engine::Random& random) const;
    // The variant names of the file in its order; empty when it is missing (logged).
    std::vector<std::string> GetAllVariants() const;
    // GetAllVariants() joined by "|".
    std::string GetAllVariantsInString() const;

    // The variant a draw in [0, total of the positive weights] picks: the first whose running
    // sum of weights passes the draw, so each variant owns a half-open share of the range; a
    // draw at or past the total picks the last variant with a positive weight. Weights that are
    // not positive count as 0. Empty when no weight is positive.
    static std::optional<std::string> Pick(const std::vector<BaseVariant>& variants, float draw);
    // The sum of the positive weights.
    static float TotalWeight(const std::vector<BaseVariant>& variants);

private:
    // The file's variants; empty, with the error logged, when it is missing or does not read.
    std::optional<std::vector<BaseVariant>> ReadVariants() const;

    std::shared_ptr<const GeneratedFileSettings> m_fileSettings;
    std::shared_ptr<const engine::assets::Resources> m_resources;
    std::shared_ptr<engine::storage::ISettingsStore> m_settingsStore;
};

}  // namespace QModules::GameConfiguration
