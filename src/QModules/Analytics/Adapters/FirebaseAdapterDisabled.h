#pragma once

#include "QModules/Analytics/Adapters/IFirebaseAdapter.h"

namespace QModules::Analytics {

// The second analytics service switched off: events sent to it are warned about and dropped.
class FirebaseAdapterDisabled final : public IFirebaseAdapter {
public:
    void Initialize() override;
    void TrackEvent(std::string_view eventName, const PropertyMap* eventData) override;
};

}  // namespace QModules::Analytics
