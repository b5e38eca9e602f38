/*
 * Turns a tracker's reports into calls on static events shared by every tracker. Each kind of
 * report checks its own event for listeners, so a subscription to one does not open the others.
 * With no listener the report is dropped and an error names the tracker's class.
 */
#include "QModules/Analytics/ATrackerAsset.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "QModules/Analytics/AnalyticsDebug.h"

namespace QModules::Analytics {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // The demangler returns a malloc'd buffer, which is copied into a string before it is freed.
    // On failure the mangled name is used, so the error still identifies the class.
    if (status != 0 || readable == nullptr) {
        std::free(readable);  // NOLINT(cppcoreguidelines-no-malloc): the demangler allocates with malloc
        return mangled;
    }
    std::string name(readable);
    std::free(readable);  // NOLINT(cppcoreguidelines-no-malloc)
    return name;
}

}  // namespace

std::string ATrackerAsset<void>::GetTrackerClassName() const {
    // `typeid` on a polymorphic object gives the most derived class. Template arguments are cut
    // before the scope is searched: `Game::ScoreTracker<Data::Score>` becomes
    // `Game::ScoreTracker`, then `ScoreTracker`. In the other order the last "::" would be found
    // inside the arguments and leave `Score>`.
    std::string name = Demangle(typeid(*this).name());
    const size_t templateArguments = name.find('<');
    if (templateArguments != std::string::npos) {
        name.erase(templateArguments);
    }
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

bool ATrackerAsset<void>::CheckSubscribed(bool subscribed) const {
    if (!subscribed) {
        AnalyticsDebug::LogError("Initialize the Analytics Module before tracking any event. Caused by: " +
                                 GetTrackerClassName());
    }
    return subscribed;
}

void ATrackerAsset<void>::TrackEvent(std::string_view eventName, const PropertyMap* eventData,
                                     ETrackingEndpoint endPoint) const {
    if (CheckSubscribed(!onEventTracked.Empty())) {
        // The name and the data are borrowed from the caller, so a listener that needs them later
        // must copy them.
        onEventTracked.Invoke(eventName, eventData, endPoint);
    }
}

void ATrackerAsset<void>::TrackRevenue(std::string_view itemId, int32_t quantity, float priceInUsd) const {
    if (CheckSubscribed(!onRevenueTracked.Empty())) {
        onRevenueTracked.Invoke(itemId, quantity, priceInUsd);
    }
}

void ATrackerAsset<void>::TrackAdRevenue(std::optional<double> revenue, std::string_view adRevenueNetwork,
                                         std::string_view adRevenueUnit, std::string_view adRevenuePlacement,
                                         ETrackingEndpoint endPoint) const {
    if (CheckSubscribed(!onAdRevenueTracked.Empty())) {
        onAdRevenueTracked.Invoke(revenue, adRevenueNetwork, adRevenueUnit, adRevenuePlacement, endPoint);
    }
}

void ATrackerAsset<void>::TrackProgressionEvent(EProgressionEvent progressionEvent,
                                                const PropertyMap* callbackParameters) const {
    // Goes through `TrackEvent`, so the same listener check applies.
    TrackEvent(engine::EnumToString(progressionEvent), callbackParameters, ETrackingEndpoint::ADJUST);
}

}  // namespace QModules::Analytics
