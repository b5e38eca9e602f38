#pragma once

#include <vector>

#include "QModules/GameConfiguration/Values/AGameConfigValue.h"

namespace QModules::GameConfiguration {

// A list of 64-bit floats looked up in the current configuration.
class GameConfigDoubleList final : public AGameConfigValue<std::vector<double>> {
public:
    using AGameConfigValue<std::vector<double>>::AGameConfigValue;
};

}  // namespace QModules::GameConfiguration
