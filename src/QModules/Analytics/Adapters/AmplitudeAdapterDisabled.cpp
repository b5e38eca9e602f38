/*
 * Logs that the start was skipped; the class's other methods do nothing, inline.
 */
#include "QModules/Analytics/Adapters/AmplitudeAdapterDisabled.h"

#include "QModules/Analytics/AnalyticsDebug.h"

namespace QModules::Analytics {

void AmplitudeAdapterDisabled::Initialize() {
    AnalyticsDebug::Log("Skipping Amplitude Initialization");
}

}  // namespace QModules::Analytics
