#pragma once

#include <filesystem>

#include "QModules/Analytics/AnalyticsModuleServices.h"

namespace QModules::Analytics {

// The outside services of a desktop run: the stand-ins that write every call as JSON lines to
// their files in `dataDirectory`, the desktop advertising identifier, and the keys read by
// AnalyticsSecrets from the environment or `dataDirectory`/analytics_keys.json. The caller adds
// the settings store, the resources, the trackers and the application's description.
class AnalyticsDesktopServices {
public:
    static AnalyticsModuleServices Create(const std::filesystem::path& dataDirectory);
};

}  // namespace QModules::Analytics
