#pragma once

#include "QModules/GameConfiguration/ConfigLoader/Duration.h"
#include "QModules/GameConfiguration/Values/AGameConfigValue.h"

namespace QModules::GameConfiguration {

// A duration looked up in the current configuration.
class GameConfigDuration final : public AGameConfigValue<ConfigLoader::Duration> {
public:
    using AGameConfigValue<ConfigLoader::Duration>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
