/*
 * Builds the service bundle for a desktop run, handing the same data directory to each service and
 * to the key reader.
 */
#include "QModules/Analytics/AnalyticsDesktopServices.h"

#include <memory>

#include "QModules/Analytics/AnalyticsSecrets.h"
#include "engine/platform/DesktopAdvertisingIdentifier.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopEventAnalytics.h"
#include "engine/platform/DesktopProductAnalytics.h"

namespace QModules::Analytics {

AnalyticsModuleServices AnalyticsDesktopServices::Create(const std::filesystem::path& dataDirectory) {
    // Fields not set here keep their defaults. The module later fills in a missing clock, and its
    // core a missing settings store, but a start without resources fails.
    AnalyticsModuleServices services;
    services.productAnalytics = std::make_shared<engine::platform::DesktopProductAnalytics>(dataDirectory);
    services.eventAnalytics = std::make_shared<engine::platform::DesktopEventAnalytics>(dataDirectory);
    services.attribution = std::make_shared<engine::platform::DesktopAttribution>(dataDirectory);
    services.advertisingIdentifier = std::make_shared<engine::platform::DesktopAdvertisingIdentifier>(dataDirectory);
    services.keys = AnalyticsSecrets::Read(dataDirectory / AnalyticsSecrets::FILE_NAME);
    return services;
}

}  // namespace QModules::Analytics
