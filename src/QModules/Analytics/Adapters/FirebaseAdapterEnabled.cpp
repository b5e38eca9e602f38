/*
 * Starts the platform's event-analytics service and sends it events, converting each property map
 * on the way. It also offers a separate check of parameter names, which TrackEvent does not call.
 */
#include "QModules/Analytics/Adapters/FirebaseAdapterEnabled.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "QModules/Analytics/Adapters/PlatformProperties.h"
#include "QModules/Analytics/AnalyticsDebug.h"
#include "engine/core/Log.h"
#include "engine/platform/IEventAnalytics.h"

namespace QModules::Analytics {

FirebaseAdapterEnabled::FirebaseAdapterEnabled(std::shared_ptr<engine::platform::IEventAnalytics> eventAnalytics)
    : m_eventAnalytics(std::move(eventAnalytics)) {}

void FirebaseAdapterEnabled::Initialize() {
    AnalyticsDebug::Log("Initialize Firebase");
    m_eventAnalytics->Initialize();
}

void FirebaseAdapterEnabled::TrackEvent(std::string_view eventName, const PropertyMap* eventData) {
    // Tests whether the flag holds a value at all, so a stored false ends the name-keeping just as
    // true does.
    if (!m_hasDependenciesOk.has_value()) {
        m_eventsToTrack.push_back(FirebaseEventCache{std::string(eventName)});
    }
    m_eventAnalytics->LogEvent(eventName, PlatformProperties::Convert(eventData));
}

bool FirebaseAdapterEnabled::ValidateFirebaseParamName(std::string_view paramName) {
    // The cast is needed because std::isalpha and std::isalnum are undefined for negative values
    // other than EOF, which a plain char may hold for non-ASCII bytes.
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const auto isLetterOrDigit = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    std::string reason;
    // The first rule that fails gives the reason: "1st" fails on its first character, while an
    // empty name, which has no front(), falls through to the length rule.
    if (!paramName.empty() && !isLetter(paramName.front())) {
        reason = "First character (" + std::string(1, paramName.front()) + ") must match [a-zA-Z] rule";
    } else if (!paramName.empty() && std::none_of(paramName.begin(), paramName.end(), isLetterOrDigit)) {
        reason = "Must match [a-zA-Z0-9] rule";
    } else if (paramName.empty() || paramName.size() > 40) {
        reason = "Length has to be between 1 and 40";
    } else {
        return true;
    }
    engine::Log::Error(std::string(paramName) + " doesn't match Firebase Parameters rule!\n - " + reason);
    return false;
}

}  // namespace QModules::Analytics
