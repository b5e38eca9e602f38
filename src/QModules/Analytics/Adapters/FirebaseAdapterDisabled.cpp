/*
 * Takes the place of the working Firebase adapter without contacting a service: the start is
 * logged, and an event produces a warning with its name while its data is ignored.
 */
#include "QModules/Analytics/Adapters/FirebaseAdapterDisabled.h"

#include <string>

#include "QModules/Analytics/AnalyticsDebug.h"

namespace QModules::Analytics {

void FirebaseAdapterDisabled::Initialize() {
    AnalyticsDebug::Log("Skipping Firebase Initialization");
}

void FirebaseAdapterDisabled::TrackEvent(std::string_view eventName, const PropertyMap* /*eventData*/) {
    AnalyticsDebug::LogWarning("Trying to log events to Firebase, but Firebase is disabled! :: Event: " +
                               std::string(eventName));
}

}  // namespace QModules::Analytics
