#pragma once

#include <cstdint>

#include "engine/core/Delegate.h"

namespace GRVN::Services::Configs {

// Loads the game configuration and reports the outcome. Main thread only.
class IConfigLoaderService {
public:
    virtual ~IConfigLoaderService() = default;

    // Called when a load is accepted; the provider then holds the new configuration.
    virtual void AddConfigLoaded(engine::Delegate<> handler) = 0;
    virtual void RemoveConfigLoaded(const engine::Delegate<>& handler) = 0;
    // Called with a status code when a load is not accepted.
    virtual void AddErrorLoadingConfig(engine::Delegate<int64_t> handler) = 0;
    virtual void RemoveErrorLoadingConfig(const engine::Delegate<int64_t>& handler) = 0;

    // Reads the configuration and reports the outcome through one of the two lists before it
    // returns.
    virtual void Load() = 0;
    // Stops a running load.
    virtual void Cancel() = 0;
    // Forgets the held configuration.
    virtual void InvalidateConfig() = 0;
};

}  // namespace GRVN::Services::Configs
