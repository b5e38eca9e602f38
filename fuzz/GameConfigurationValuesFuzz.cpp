// Any text as a duration, as the variant file, or as the configuration tracker's stored user
// data is read or refused without a crash: a duration that reads writes a text that reads back,
// a draw always picks a listed variant with a positive weight, and unusable user data is
// replaced by a valid record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "QModules/GameConfiguration/ConfigLoader/Duration.h"
#include "QModules/GameConfiguration/GameConfigurationTracker.h"
#include "QModules/GameConfiguration/Variants/BaseVariantData.h"
#include "QModules/GameConfiguration/Variants/OfflineVariantSelector.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/storage/MemorySettingsStore.h"

namespace {

using QModules::GameConfiguration::BaseVariantData;
using QModules::GameConfiguration::GameConfigurationTracker;
using QModules::GameConfiguration::OfflineVariantSelector;
using QModules::GameConfiguration::ConfigLoader::Duration;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void FuzzDuration(std::string_view text) {
    const std::optional<float> seconds = Duration::ParseToSeconds(text);
    if (!seconds) {
        return;
    }
    const std::string written = Duration(*seconds).ToString();
    if (!written.empty()) {
        Check(Duration::ParseToSeconds(written).has_value());
    }
}

void FuzzVariants(std::string_view text) {
    const std::optional<BaseVariantData> data = engine::json::FromText<BaseVariantData>(text);
    if (!data) {
        return;
    }
    const float total = OfflineVariantSelector::TotalWeight(data->Variants);
    for (const float draw : {0.0f, total * 0.5f, total}) {
        const std::optional<std::string> chosen = OfflineVariantSelector::Pick(data->Variants, draw);
        Check(chosen.has_value() == (total > 0.0f));
        if (chosen) {
            bool listed = false;
            for (const auto& variant : data->Variants) {
                listed = listed || (variant.variant == *chosen && variant.weight > 0.0f);
            }
            Check(listed);
        }
    }
}

void FuzzStoredUserData(std::string_view text) {
    auto store = std::make_shared<engine::storage::MemorySettingsStore>();
    store->SetString(GameConfigurationTracker::STORED_SETTINGS_KEY, text);
    GameConfigurationTracker tracker(store);
    Check(tracker.userData().IsValid());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FuzzDuration(text);
    FuzzVariants(text);
    FuzzStoredUserData(text);
    return 0;
}
