#pragma once

#include <cstdint>
#include <string>

namespace engine::platform {

// How the attribution service is started. `appToken` is a secret: implementations never write
// or log it.
struct AttributionConfig {
    // Sandbox 0, production 1.
    static constexpr int32_t ENVIRONMENT_SANDBOX = 0;
    static constexpr int32_t ENVIRONMENT_PRODUCTION = 1;

    std::string appToken;
    int32_t environment = ENVIRONMENT_SANDBOX;
    // The service's own scale: verbose 1 to suppress 7.
    int32_t logLevel = 1;
    bool allowSuppressLogLevel = true;
    bool sendInBackground = true;
    bool eventBuffering = true;
    std::string urlStrategy;
    bool costDataInAttribution = true;
};

}  // namespace engine::platform
