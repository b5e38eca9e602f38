#pragma once

#include <vector>

#include "QModules/GameConfiguration/ConfigLoader/Duration.h"
#include "QModules/GameConfiguration/Values/AGameConfigValue.h"

namespace QModules::GameConfiguration {

// A list of durations looked up in the current configuration.
class GameConfigDurationList final : public AGameConfigValue<std::vector<ConfigLoader::Duration>> {
public:
    using AGameConfigValue<std::vector<ConfigLoader::Duration>>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
