#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QModules/Analytics/Adapters/IFirebaseAdapter.h"

namespace engine::platform {
class IEventAnalytics;
}

namespace QModules::Analytics {

// The second analytics service on. Until its dependencies are known to be ready (nothing sets
// that yet) each event's name is kept in m_eventsToTrack; every event is also handed to the
// platform's service, whose desktop stand-in writes it down.
class FirebaseAdapterEnabled final : public IFirebaseAdapter {
public:
    struct FirebaseEventCache {
        std::string eventName;
    };

    explicit FirebaseAdapterEnabled(std::shared_ptr<engine::platform::IEventAnalytics> eventAnalytics);

    void Initialize() override;
    void TrackEvent(std::string_view eventName, const PropertyMap* eventData) override;

    // Whether the name is a valid parameter name of the service (1 to 40 characters, a letter
    // or digit among them, a letter first); an invalid one is reported as an error.
    static bool ValidateFirebaseParamName(std::string_view paramName);

    const std::vector<FirebaseEventCache>& EventsToTrack() const { return m_eventsToTrack; }

    static inline std::optional<bool> m_hasDependenciesOk;  // NOLINT(readability-identifier-naming)

private:
    std::shared_ptr<engine::platform::IEventAnalytics> m_eventAnalytics;
    std::vector<FirebaseEventCache> m_eventsToTrack;
};

}  // namespace QModules::Analytics
