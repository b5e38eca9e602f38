#pragma once

#include <string>
#include <tuple>

#include "QModules/GameConfiguration/ConfigLoader/EServerType.h"
#include "engine/json/Field.h"

namespace QModules::GameConfiguration::ConfigLoader {

// One configuration server offered for choice. Two entries are the same server when their app
// ids and types are equal; the name is for display only.
struct ConfigServerData {
    std::string serverName;
    std::string appId;
    EServerType serverType = EServerType::DEVELOPMENT;

    bool operator==(const ConfigServerData& other) const {
        return appId == other.appId && serverType == other.serverType;
    }

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"serverName", &ConfigServerData::serverName}, Field{"appId", &ConfigServerData::appId},
                          Field{"serverType", &ConfigServerData::serverType}};
    }
};

}  // namespace QModules::GameConfiguration::ConfigLoader
