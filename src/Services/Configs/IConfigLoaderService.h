#pragma once

#include <cstdint>

#include "engine/core/EventSource.h"

namespace GRVN::Services::Configs {

// Loads the game configuration and reports the outcome. The notifications are handed out as
// EventSources that point into the loader and must not outlive it. Main thread only.
class IConfigLoaderService {
public:
    virtual ~IConfigLoaderService() = default;

    // Called when a load is accepted; the provider then holds the new configuration.
    virtual engine::EventSource<> ConfigLoaded() = 0;
    // Called with a status code when a load is not accepted.
    virtual engine::EventSource<int64_t> ErrorLoadingConfig() = 0;

    // Reads the configuration and reports the outcome through one of the two lists before it
    // returns.
    virtual void Load() = 0;
    // Stops a running load.
    virtual void Cancel() = 0;
    // Forgets the held configuration.
    virtual void InvalidateConfig() = 0;
};

}  // namespace GRVN::Services::Configs
