/*
 * Chooses a configuration variant by weighted random draw from a packaged JSON file and keeps the
 * choice in the settings store, so later calls can return the same one. Select reads the file
 * first, returns the stored name if the file still lists it, and otherwise draws through
 * TotalWeight and Pick, which have to count weights alike. An unreadable file, or a draw with no
 * positive weight, gives an empty string and stores nothing.
 */
#include "QModules/GameConfiguration/Variants/OfflineVariantSelector.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "QModules/GameConfiguration/GameConfigDebug.h"
#include "QModules/GameConfiguration/Variants/BaseVariantData.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/json/Record.h"
#include "engine/storage/ISettingsStore.h"

namespace QModules::GameConfiguration {
namespace {

float PositiveWeight(const BaseVariant& variant) {
    // Negative weights count as 0, and so does NaN, for which the comparison is false; neither can
    // spoil the sums.
    return variant.weight > 0.0f ? variant.weight : 0.0f;
}

}  // namespace

OfflineVariantSelector::OfflineVariantSelector(std::shared_ptr<const GeneratedFileSettings> fileSettings,
                                               std::shared_ptr<const engine::assets::Resources> resources,
                                               std::shared_ptr<engine::storage::ISettingsStore> settingsStore)
    : m_fileSettings(std::move(fileSettings)),
      m_resources(std::move(resources)),
      m_settingsStore(std::move(settingsStore)) {}

std::string OfflineVariantSelector::Select(engine::Random& random) const {
    const std::optional<std::vector<BaseVariant>> variants = ReadVariants();
    if (!variants) {
        return {};
    }
    if (m_settingsStore->HasKey(STORED_SETTINGS_KEY)) {
        std::string stored = m_settingsStore->GetString(STORED_SETTINGS_KEY);
        // Only names are compared, so a stored variant is kept even when its weight has since
        // become 0.
        const bool listed = std::any_of(variants->begin(), variants->end(),
                                        [&](const BaseVariant& variant) { return variant.variant == stored; });
        if (listed) {
            return stored;
        }
        GameConfigDebug::LogError(
            fmt::format("Stored variant '{}' is not in the variant file; choosing a new one", stored));
    }
    // Weights 1 and 3 give a draw between 0 and 4. With no positive weight the range is 0 to 0 and
    // Pick finds nothing.
    const std::optional<std::string> chosen = Pick(*variants, random.Range(0.0f, TotalWeight(*variants)));
    if (!chosen) {
        return {};
    }
    m_settingsStore->SetString(STORED_SETTINGS_KEY, *chosen);
    m_settingsStore->Save();
    return *chosen;
}

std::vector<std::string> OfflineVariantSelector::GetAllVariants() const {
    std::vector<std::string> names;
    if (const std::optional<std::vector<BaseVariant>> variants = ReadVariants()) {
        for (const BaseVariant& variant : *variants) {
            names.push_back(variant.variant);
        }
    }
    return names;
}

std::string OfflineVariantSelector::GetAllVariantsInString() const {
    std::string joined;
    for (const std::string& name : GetAllVariants()) {
        if (!joined.empty()) {
            joined += '|';
        }
        joined += name;
    }
    return joined;
}

std::optional<std::string> OfflineVariantSelector::Pick(const std::vector<BaseVariant>& variants, float draw) {
    const BaseVariant* lastPositive = nullptr;
    float runningSum = 0.0f;
    for (const BaseVariant& variant : variants) {
        const float weight = PositiveWeight(variant);
        // Skipped entries can be neither drawn nor become the fallback below.
        if (weight == 0.0f) {
            continue;
        }
        runningSum += weight;
        // With weights 1 and 3 the sums are 1 and 4: a draw of 0.5 takes the first, and a draw of
        // exactly 1 the second, as the comparison is strict.
        if (runningSum > draw) {
            return variant.variant;
        }
        lastPositive = &variant;
    }
    if (lastPositive == nullptr) {
        return std::nullopt;
    }
    // Reached when the draw is not below the full sum, such as 4 of 4; the last variant with a
    // positive weight takes it.
    return lastPositive->variant;
}

float OfflineVariantSelector::TotalWeight(const std::vector<BaseVariant>& variants) {
    float total = 0.0f;
    for (const BaseVariant& variant : variants) {
        // Adds in the same order as Pick, so both arrive at the same rounded float sum.
        total += PositiveWeight(variant);
    }
    return total;
}

std::optional<std::vector<BaseVariant>> OfflineVariantSelector::ReadVariants() const {
    const std::string path = GeneratedFileSettings::GetResourcePath(m_fileSettings->VariantName());
    const std::optional<std::string> text = m_resources->LoadText(path);
    if (!text) {
        GameConfigDebug::LogError("Couldn't find '" + path + "' file on a Resource folder");
        return std::nullopt;
    }
    std::string error;
    std::optional<BaseVariantData> data = engine::json::FromText<BaseVariantData>(*text, &error);
    if (!data) {
        GameConfigDebug::LogError(fmt::format("Couldn't read '{}': {}", path, error));
        return std::nullopt;
    }
    // A file with an empty list still gives a value here, unlike the nullopt of a missing or
    // malformed file.
    return std::move(data->Variants);
}

}  // namespace QModules::GameConfiguration
