#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "QModules/EditorSupport/IValidatable.h"
#include "QModules/GameConfiguration/ConfigLoader/ConfigServerData.h"
#include "QModules/GameConfiguration/ConfigLoader/EServerType.h"
#include "engine/json/Field.h"

namespace QModules::GameConfiguration::ConfigLoader {

// The configuration server to use: its options, the chosen one, the base addresses of the two
// kinds of server and the limits of each request. A settings asset read from JSON by its member
// names. No address is built into the game: a server type without one cannot be contacted.
class VelmoConfigServerSettings final : public EditorSupport::IValidatable {
public:
    static constexpr std::size_t DEFAULT_MAX_CONFIG_BYTES = 8u * 1024u * 1024u;

    // Time-out of the client-id and data-version requests, in seconds (fractions allowed).
    float requestTimeout = 4.0f;
    // Time-out of the configuration download, in seconds.
    float downloadTimeout = 20.0f;
    // The longest configuration text accepted from the server.
    std::size_t maxConfigBytes = DEFAULT_MAX_CONFIG_BYTES;
    std::optional<std::vector<ConfigServerData>> serverOptions;
    std::string selectedServerAppId;
    EServerType selectedServerType = EServerType::DEVELOPMENT;
    int32_t selectedIndex = 0;
    // Base addresses, each ending in "/configuration-feeder": https, or plain http to the
    // loopback host (127.0.0.1 or localhost) for a server on the same machine.
    std::string productionServerUrl;
    std::string developmentServerUrl;

    // The base address for PRODUCTION; for any other value the development one. Empty when the
    // asset sets none.
    const std::string& GetServerUrl(EServerType serverType) const;
    // Whether the address may be contacted: https, or http to the loopback host.
    static bool IsAllowedServerUrl(std::string_view url);

    bool IsValid(std::vector<std::string>& errors) const override;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"requestTimeout", &VelmoConfigServerSettings::requestTimeout},
                          Field{"downloadTimeout", &VelmoConfigServerSettings::downloadTimeout},
                          Field{"maxConfigBytes", &VelmoConfigServerSettings::maxConfigBytes},
                          Field{"serverOptions", &VelmoConfigServerSettings::serverOptions},
                          Field{"selectedServerAppId", &VelmoConfigServerSettings::selectedServerAppId},
                          Field{"selectedServerType", &VelmoConfigServerSettings::selectedServerType},
                          Field{"selectedIndex", &VelmoConfigServerSettings::selectedIndex},
                          Field{"productionServerUrl", &VelmoConfigServerSettings::productionServerUrl},
                          Field{"developmentServerUrl", &VelmoConfigServerSettings::developmentServerUrl}};
    }
};

}  // namespace QModules::GameConfiguration::ConfigLoader
