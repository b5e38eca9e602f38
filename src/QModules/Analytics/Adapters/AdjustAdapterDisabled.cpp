/*
 * Takes the place of the attribution service when it is switched off, logging or ignoring what it
 * is given and sending nothing.
 */
#include "QModules/Analytics/Adapters/AdjustAdapterDisabled.h"

#include "QModules/Analytics/AnalyticsDebug.h"
#include "QModules/Analytics/InstallParameters.h"

namespace QModules::Analytics {

void AdjustAdapterDisabled::Initialize(InstallParameters& installParameters) {
    AnalyticsDebug::Log("Skipping Adjust Initialization");
    // No attribution will come to end the wait, so the timeout is declared immediately; without it
    // the held events would stay held.
    installParameters.Timeout();
}

void AdjustAdapterDisabled::AdRevenueTracked(std::optional<double> /*revenue*/, std::string_view /*adRevenueNetwork*/,
                                             std::string_view /*adRevenueUnit*/,
                                             std::string_view /*adRevenuePlacement*/) {
    AnalyticsDebug::Log("Skipping Adjust Ad Revenue Tracked");
}

}  // namespace QModules::Analytics
