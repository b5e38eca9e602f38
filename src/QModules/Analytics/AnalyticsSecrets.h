#pragma once

#include <filesystem>
#include <string_view>

#include "QModules/Analytics/AnalyticsModuleServices.h"

namespace QModules::Analytics {

// Reads the outside services' keys, which never live in the source tree: each from its
// environment variable when that is set and not empty, else from the untracked JSON file
// {"productAnalyticsKey":"...","attributionAppToken":"..."} (usually FILE_NAME in the data
// directory). A missing key stays empty, which turns its service off. Keys are never logged.
class AnalyticsSecrets {
public:
    static constexpr std::string_view PRODUCT_ANALYTICS_KEY_VARIABLE = "GRVN_PRODUCT_ANALYTICS_KEY";
    static constexpr std::string_view ATTRIBUTION_APP_TOKEN_VARIABLE = "GRVN_ATTRIBUTION_APP_TOKEN";
    static constexpr std::string_view FILE_NAME = "analytics_keys.json";

    static AnalyticsServiceKeys Read(const std::filesystem::path& file);
};

}  // namespace QModules::Analytics
