#pragma once

#include <vector>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"

namespace QModules::GameConfiguration {

// A list of flags looked up in the current configuration.
class GameConfigBoolList final : public AGameConfigValue<std::vector<bool>> {
public:
    using AGameConfigValue<std::vector<bool>>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
